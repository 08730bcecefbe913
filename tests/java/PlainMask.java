/** The rows of a span mask, and the pixels they admit. */
record PlainMask(int[] starts, int[] widths) {
    /** Its arrays mostly differ in length, and some of its spans are empty or reach the ends of an int. */
    static PlainMask seeded(Fixture test) {
        int[] starts = test.random.ints(test.between(20, 50), -20, 30).toArray();
        int[] widths = test.random.ints(test.between(20, 50), -5, 70).toArray();
        for (int extreme : new int[] {Fixture.MIN, Fixture.MAX}) {
            int row = test.between(0, 19);
            starts[row] = extreme;
            widths[row] = Fixture.MAX;
            widths[test.between(0, 19)] = extreme;
        }
        return new PlainMask(starts, widths);
    }

    va bind(Fixture test) {
        va made = test.own(new va(), va::p);
        made.BA(test.toolkit, test.pool, test.random.nextInt(), test.random.nextInt(), starts, widths);
        return made;
    }

    PlainPainter.Shape at(long left, long top) {
        return (x, y) -> {
            long row = y - top;
            if (row < 0 || row >= Math.min(starts.length, widths.length)) {
                return false;
            }
            long column = x - left - starts[(int) row];
            return column >= 0 && column < widths[(int) row];
        };
    }
}
