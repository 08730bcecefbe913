/** A font of capitals, digits and a few signs, five dots wide and seven high. */
final class Text {
    private static final int COLUMNS = 5;
    private static final int ROWS = 7;
    private static final int DOT = 2;
    private static final int ADVANCE = (COLUMNS + 1) * DOT;
    private static final int SHADOW = 0xFF101018;
    private static final String CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.:-";
    // One base-32 digit for each row of a character, whose five bits are the row's dots.
    private static final String[] SHAPES = ("ehhvhhh uhhuhhu ehggghe uhhhhhu vgguggv vgguggg ehgnhhf hhhvhhh e44444e "
            + "72222ic hikokih ggggggv hrllhhh hhpljhh ehhhhhe uhhuggg ehhhlid uhhukih fgge11u v444444 hhhhhhe "
            + "hhhhha4 hhhllla hha4ahh hha4444 v1248gv ehjlphe 4c4444e eh1248v u11e11u 26aiv22 vgu11he 68guhhe "
            + "v124888 ehhehhe ehhf12c 00000cc 0cc0cc0 000v000").split(" ");

    private final ra glyphs = new ra();

    Text(w toolkit, g pool) {
        int count = SHAPES.length;
        byte[][] bitmaps = new byte[count][COLUMNS * DOT * ROWS * DOT];
        int[] widths = new int[count];
        int[] heights = new int[count];
        for (int glyph = 0; glyph < count; glyph++) {
            widths[glyph] = COLUMNS * DOT;
            heights[glyph] = ROWS * DOT;
            for (int i = 0; i < bitmaps[glyph].length; i++) {
                int dots = Character.digit(SHAPES[glyph].charAt(i / widths[glyph] / DOT), 32);
                bitmaps[glyph][i] = (byte) (dots >> COLUMNS - 1 - i % widths[glyph] / DOT & 1);
            }
        }
        glyphs.va(toolkit, pool, bitmaps, widths, heights, new int[count], new int[count]);
    }

    static int width(CharSequence text) {
        return text.length() * ADVANCE;
    }

    /** A character that the font lacks leaves a gap, since a glyph out of range draws nothing. */
    void draw(CharSequence text, int x, int y, int colour) {
        for (int i = 0; i < text.length(); i++) {
            int glyph = CHARACTERS.indexOf(Character.toUpperCase(text.charAt(i)));
            glyphs.B(glyph, x + 1, y + 1, SHADOW, 0);
            glyphs.B(glyph, x, y, colour, 0);
            x += ADVANCE;
        }
    }

    void free() {
        glyphs.p();
    }
}
