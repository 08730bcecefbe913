/** A toolkit whose callbacks deliver, refuse, throw, or call back into the library. */
final class Client extends w {
    private final Round round;
    private final Dice dice;

    Client(Round round, Dice dice) {
        this.round = round;
        this.dice = dice;
    }

    @Override
    protected boolean X(short id) {
        return deliver(dice.oneIn(10) ? "w.J" : "w.l", id);
    }

    @Override
    protected boolean m(short id) {
        return deliver("w.J", id);
    }

    @Override
    protected void R() {
        round.interfere();
    }

    /** A peer of the round, which is often bound already, or something that is no shadow. */
    @Override
    protected Object qa() {
        round.interfere();
        return dice.oneIn(10) ? dice.oneIn(2) ? null : this : round.world.pick(pa.class);
    }

    /** The answer is sometimes a lie. */
    private boolean deliver(String how, short id) {
        round.interfere();
        boolean delivers = !dice.oneIn(4);
        if (delivers) {
            round.perform(new Call(NativeMethod.named(how), round.world, this).with("id", (int) id));
            round.interfere();
        }
        return delivers != dice.oneIn(10);
    }
}
