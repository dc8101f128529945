package tidy.jvm;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import org.tidyrooms.game.AppActivity;

// The game library's lifecycle as a careless host calls it: from two threads, in any order.
// Arguments: the case, the asset folder and an empty work folder. Exit status 0 when every check
// holds; a crash or a sanitizer's report fails the test too.
//   answers-during-starts  launches and stops over and over while another thread answers
//   destroy-during-frame   another thread destroys the game while frames run
//   exit-without-destroy   System.exit with a game running and another thread still calling
//   touches-from-a-thread  another thread taps, presses back and floods answers and frames
//   missing-assets         launches with no, a missing and an empty asset folder
//   log-file-from-a-thread another thread sets the log file 10,000 times while frames log
//   pause-answers-resume   another thread pauses, answers 63 times and resumes between frames
//   pause-resume-floods    two threads pause and resume 1,000 times each while frames run, 50
//                          games; each ends resumed
//   fingers                a second finger (and ten at once) never moves or drops the first's
public final class LifecycleAbuse {
    static final int WIDTH = 1280, HEIGHT = 960;

    static final List<String> failures = new ArrayList<>();
    static Path data, log;
    static String assets;

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAILED: ") + what);
        if (!ok) failures.add(what);
    }

    static boolean launch() {
        return AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), assets);
    }

    static int frames(int count) {
        int ran = 0;
        for (int i = 0; i < count; ++i)
            if (AppActivity.nativeFrame()) ++ran;
        return ran;
    }

    static float viewX(double canvasX) { return (float) (canvasX * WIDTH / 1024); }

    static float viewY(double canvasY) { return (float) ((768 - canvasY) * HEIGHT / 768); }

    // Another thread that calls one thing over and over until told to stop.
    static final class Caller extends Thread {
        final AtomicBoolean stop = new AtomicBoolean(false);
        final AtomicInteger calls = new AtomicInteger(0);
        final Runnable call;

        Caller(Runnable call) { this.call = call; }

        @Override
        public void run() {
            while (!stop.get()) {
                call.run();
                calls.incrementAndGet();
            }
        }

        void finish() throws InterruptedException {
            stop.set(true);
            join();
        }
    }

    static List<String> logLines() throws IOException {
        AppActivity.nativeSetLogFile("");  // flushed and closed
        return Files.exists(log) ? Files.readAllLines(log) : new ArrayList<>();
    }

    static long count(List<String> lines, String part) {
        return lines.stream().filter(l -> l.contains(part)).count();
    }

    static void answersDuringStarts() throws Exception {
        final int rounds = 4;
        Caller answers = new Caller(() -> {
            AppActivity.callSetRewardedVideoClosed(true);
            AppActivity.callScaleMyView(true);
        });
        answers.start();
        int launched = 0, ran = 0;
        for (int i = 0; i < rounds; ++i) {
            if (launch()) ++launched;
            ran += frames(20);
            AppActivity.nativeDestroyed();
        }
        answers.finish();
        check(launched == rounds, "every launch starts while answers arrive");
        check(ran == rounds * 20, "every frame runs");
        check(answers.calls.get() > rounds, "the answers came throughout");
        List<String> lines = logLines();
        // Once while no game ran (before the first launch and after each end), once per game
        // when its queue filled: never once an answer.
        check(count(lines, "no game runs; it is dropped") <= rounds + 1,
              "answers with no game are said once while no game runs");
        check(count(lines, "too many calls are waiting") <= rounds,
              "a full queue is said once a game");
    }

    static void destroyDuringFrame() throws Exception {
        final int rounds = 4;
        int endedByTheOtherThread = 0;
        for (int i = 0; i < rounds; ++i) {
            final long delay = 20 + 10 * (i % 3);
            check(launch(), "launch " + i);
            frames(30);
            // The other thread destroys while this one is inside frames.
            Thread destroyer = new Thread(() -> {
                try {
                    Thread.sleep(delay);
                } catch (InterruptedException e) {
                    return;
                }
                AppActivity.nativeDestroyed();
            });
            destroyer.start();
            int ran = 0;
            while (AppActivity.nativeFrame() && ran < 100000) ++ran;
            destroyer.join();
            if (ran < 100000) ++endedByTheOtherThread;
            check(!AppActivity.nativeFrame(), "no frame runs once the game is destroyed");
            AppActivity.nativeDestroyed();  // a second destroy does nothing
        }
        check(endedByTheOtherThread == rounds,
              "a destroy from another thread ends the game at its next frame");
        List<String> lines = logLines();
        check(count(lines, "ends the game at its next frame") == rounds,
              "each such destroy is said once");
    }

    static void exitWithoutDestroy() throws Exception {
        check(launch(), "the game launches");
        frames(30);
        Caller other = new Caller(() -> {
            AppActivity.callSetRewardedVideoClosed(true);
            AppActivity.nativeTouchDown(0, 100, 100);
            AppActivity.nativeTouchUp(0, 100, 100);
        });
        other.start();
        frames(30);
        if (!failures.isEmpty()) System.exit(1);
        System.out.println("exiting with the game running");
        System.exit(0);  // no nativeDestroyed: the library's end must be safe
    }

    static void touchesFromAThread() throws Exception {
        check(launch(), "the game launches");
        frames(150);  // the title is up after 2.5 s
        // A tap on the play button from another thread: down, a frame, up.
        Thread tapper = new Thread(() -> {
            AppActivity.nativeTouchDown(0, viewX(511.2), viewY(248));
            check(!AppActivity.nativeFrame(), "a frame from another thread is refused");
            check(!launch(), "a launch from another thread is refused while the game runs");
        });
        tapper.start();
        tapper.join();
        frames(1);
        tapper = new Thread(() -> AppActivity.nativeTouchUp(0, viewX(511.2), viewY(248)));
        tapper.start();
        tapper.join();
        frames(180);
        check(AppActivity.calls.toString().contains("ShowFullScreenAd;"),
              "the tap from another thread reaches the game at its next frame: the level screen");
        // A flood of answers, touches and frames from another thread while the game runs.
        Caller flood = new Caller(() -> {
            AppActivity.callScaleMyView(false);
            AppActivity.nativeTouchMove(0, viewX(300), viewY(300));
            AppActivity.nativeFrame();
        });
        flood.start();
        long until = System.nanoTime() + 2_000_000_000L;
        int ran = 0;
        while (System.nanoTime() < until) ran += frames(1);
        flood.finish();
        check(ran > 0, "the game's own frames go on during the flood");
        check(flood.calls.get() > 1000, "the flood was a flood");
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        // Answers of one kind and one finger's moves merge while they wait: the queue never
        // fills, and each merge is said once.
        check(count(lines, "answers of one kind waiting for the game's next frame are merged") == 1
                  && count(lines, "moves of one finger waiting for the game's next frame are merged")
                         == 1,
              "the flood's answers and moves are merged, said once each");
        check(count(lines, "too many calls are waiting") == 0, "nothing of the flood is dropped");
        check(count(lines, "a frame from a thread other than the game's") == 1,
              "frames from another thread are refused with one line");
        check(count(lines, "RESULT == 0") >= 1, "answers from the flood reached the game");
        // The game logs each answer it gets; the rest is bounded by what a frame takes.
        check(lines.size() <= 2L * 64 * (ran + 1) + 2000,
              "the log grows with the frames, not the flood: " + lines.size() + " lines");
    }

    static void missingAssets() throws Exception {
        Path empty = data.getParent().resolve("empty");
        Files.createDirectories(empty);
        Path missing = data.getParent().resolve("missing");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), null),
              "no asset folder is refused");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), missing.toString()),
              "a missing asset folder is refused");
        check(!AppActivity.nativeCreated(WIDTH, HEIGHT, data.toString(), empty.toString()),
              "an empty asset folder is refused");
        check(!AppActivity.nativeFrame(), "no game runs after them");
        check(launch(), "the real asset folder still launches");
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        check(lines.contains("cannot start the game: no asset folder"), "no folder is said");
        check(lines.contains("cannot start the game: the asset folder " + missing
                             + " does not exist"), "the missing folder is named");
        check(lines.contains("cannot start the game: the asset folder " + empty + " is empty"),
              "the empty folder is named");
        check(count(lines, "Cannot load") == 0 && count(lines, "Cannot play") == 0,
              "no game ran blank");
    }

    // A tap on the title's play button on the game's thread: the level screen comes (and asks
    // for its interstitial) only when the game's time runs, so only when it is not paused.
    static boolean playLeadsToTheLevelScreen() {
        int before = count(AppActivity.calls.toString(), "ShowFullScreenAd;");
        AppActivity.nativeTouchDown(0, viewX(511.2), viewY(248));
        frames(1);
        AppActivity.nativeTouchUp(0, viewX(511.2), viewY(248));
        frames(120);
        return count(AppActivity.calls.toString(), "ShowFullScreenAd;") == before + 1;
    }

    static int count(String text, String part) {
        int n = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.length()))
            ++n;
        return n;
    }

    static void logFileFromAThread() throws Exception {
        check(launch(), "the game launches");
        frames(10);
        Path[] files = {log.resolveSibling("rotated-a.log"), log.resolveSibling("rotated-b.log")};
        Thread rotator = new Thread(() -> {
            for (int i = 0; i < 10000; ++i)
                AppActivity.nativeSetLogFile(i % 3 == 2 ? "" : files[i % 2].toString());
        });
        rotator.start();
        int ran = 0;
        while (rotator.isAlive()) {
            AppActivity.callScaleMyView(true);  // on the game's thread: logged at once
            ran += frames(1);
        }
        rotator.join();
        check(ran > 0, "frames ran while the log file changed");
        check(AppActivity.nativeSetLogFile(log.toString()), "the log file opens again");
        AppActivity.callScaleMyView(false);
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        check(lines.contains("RESULT == 0"), "lines go on to the last file set");
        for (Path file : files) {
            if (!Files.exists(file)) continue;
            for (String line : Files.readAllLines(file))
                if (!line.startsWith("RESULT == ") && !line.startsWith("Ratio : ")
                    && !line.startsWith("host: ")) {
                    check(false, "a whole line in " + file + ", not \"" + line + "\"");
                    return;
                }
        }
    }

    static void pauseAnswersResume() throws Exception {
        check(launch(), "the game launches");
        frames(1);
        // A paused view while an ad service answers: all between two frames.
        Thread host = new Thread(() -> {
            AppActivity.nativePause();
            for (int i = 0; i < 63; ++i) AppActivity.callScaleMyView(i % 2 == 0);
            AppActivity.nativeResume();
        });
        host.start();
        host.join();
        frames(150);  // the title takes touches 2 s after it starts
        check(playLeadsToTheLevelScreen(), "the game ends resumed: play leads on");
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        check(count(lines, "answers of one kind waiting for the game's next frame are merged")
              == 1, "the merged answers are said once");
        check(lines.contains("RESULT == 1") && !lines.contains("RESULT == 0"),
              "the game gets the latest answer (the last of the 63 is true)");
        check(count(lines, "too many calls are waiting") == 0, "nothing is dropped");
    }

    // Each round: a tap on the title's more-games button, then two threads pause and resume
    // 1,000 times each while frames run, then half a second of frames. The tap turns touches
    // off for half a second of game time, so the next round's tap reaches openURL only if the
    // game ended the round resumed.
    static void pauseResumeFloods() throws Exception {
        final int rounds = 50, pairs = 1000;
        final double[] moreGames = {519.2, 74};
        check(launch(), "the game launches");
        frames(150);
        int reached = 0;
        for (int round = 0; round <= rounds; ++round) {
            int before = count(AppActivity.calls.toString(), "openURL;");
            finger("down", 0, moreGames);
            frames(1);
            finger("up", 0, moreGames);
            frames(1);
            if (count(AppActivity.calls.toString(), "openURL;") == before + 1) ++reached;
            if (round == rounds) break;
            Thread[] hosts = new Thread[2];
            for (int t = 0; t < hosts.length; ++t) {
                hosts[t] = new Thread(() -> {
                    for (int i = 0; i < pairs; ++i) {
                        AppActivity.nativePause();
                        AppActivity.nativeResume();
                    }
                });
                hosts[t].start();
            }
            boolean alive = true;
            while (alive) {
                frames(1);
                alive = false;
                for (Thread t : hosts) alive |= t.isAlive();
            }
            for (Thread t : hosts) t.join();
            frames(36);
        }
        check(reached == rounds + 1, "every round ends resumed: " + reached + " taps of "
                                     + (rounds + 1) + " reach the game");
        AppActivity.nativeDestroyed();
        List<String> lines = logLines();
        check(count(lines, "too many calls are waiting") == 0, "no pause or resume is dropped");
    }

    // Canvas points of the Kids room (tests/e2e/scenarios/kids_room.script): pieces of trash
    // (each hangs 100 points above the finger that holds it), and the bin's mouth.
    static final double[][] TRASH = {{337.6, 539}, {578.4, 304}, {256, 288}};
    static final double[] BIN = {47.2, 130};

    static void finger(String what, int id, double[] at) {
        float x = viewX(at[0]), y = viewY(at[1]);
        switch (what) {
            case "down": AppActivity.nativeTouchDown(id, x, y); break;
            case "move": AppActivity.nativeTouchMove(id, x, y); break;
            default: AppActivity.nativeTouchUp(id, x, y); break;
        }
    }

    static void fingers() throws Exception {
        check(launch(), "the game launches");
        frames(150);
        finger("up", 0, new double[] {511.2, 248});  // an up with no down does nothing
        finger("down", 0, new double[] {511.2, 248});
        frames(1);
        finger("up", 0, new double[] {511.2, 248});
        frames(180);
        finger("down", 0, new double[] {227.2, 632});  // the Kids room's tile
        frames(1);
        finger("up", 0, new double[] {227.2, 632});
        frames(180);
        AppActivity.nativeSetLogFile(log.toString() + ".room");
        Path roomLog = Paths.get(log.toString() + ".room");

        // A holds a piece of trash still; B takes another piece to the bin and lifts there.
        finger("down", 7, TRASH[0]);
        frames(3);
        finger("down", 2, TRASH[1]);
        frames(3);
        for (int step = 1; step <= 10; ++step) {
            finger("move", 2, new double[] {TRASH[1][0] + (BIN[0] - TRASH[1][0]) * step / 10,
                                             TRASH[1][1] + (BIN[1] - TRASH[1][1]) * step / 10});
            frames(1);
        }
        finger("up", 2, BIN);
        frames(6);
        finger("up", 7, TRASH[0]);
        frames(30);
        AppActivity.nativeSetLogFile("");
        List<String> held = Files.readAllLines(roomLog);
        check(count(held, "item count") == 0,
              "another finger moving to the bin and lifting puts nothing in it: " + held);

        // Ten fingers at once: the first down holds its piece still while the other nine (one
        // of them on another piece) go to the bin and lift there; then the first takes its piece
        // to the bin, and only that piece goes in.
        AppActivity.nativeSetLogFile(roomLog.toString());
        finger("down", 5, TRASH[2]);
        for (int id = 0; id < 10; ++id)
            if (id != 5) finger("down", id, id == 0 ? TRASH[0] : new double[] {100 + 80 * id, 600});
        frames(3);
        for (int id = 0; id < 10; ++id)
            if (id != 5) finger("move", id, BIN);
        frames(3);
        for (int id = 0; id < 10; ++id)
            if (id != 5) finger("up", id, BIN);
        frames(6);
        List<String> nine = new ArrayList<>(Files.readAllLines(roomLog));
        finger("move", 5, BIN);
        frames(3);
        finger("up", 5, BIN);
        frames(30);
        AppActivity.nativeSetLogFile("");
        List<String> ten = Files.readAllLines(roomLog);
        check(count(nine, "item count") == 0,
              "nine other fingers going to the bin and lifting there drop nothing: " + nine);
        check(ten.contains("item count1") && count(ten, "item count") == 1,
              "the first finger's piece goes in the bin: " + ten);
        AppActivity.nativeSetLogFile(log.toString());
        AppActivity.nativeDestroyed();
    }

    static void deleteAll(Path dir) throws IOException {
        if (!Files.exists(dir)) return;
        try (var paths = Files.walk(dir)) {
            for (Path p : paths.sorted(java.util.Comparator.reverseOrder()).toList())
                Files.delete(p);
        }
    }

    public static void main(String[] args) throws Exception {
        String which = args[0];
        assets = args[1];
        Path work = Paths.get(args[2]);
        data = work.resolve("data");
        log = work.resolve("game.log");
        deleteAll(work);
        Files.createDirectories(work);
        System.loadLibrary("tidyrooms");
        check(AppActivity.nativeSetLogFile(log.toString()), "the log file opens");
        AppActivity.nativeSetSeed(1);
        AppActivity.nativeSetFixedStep(true);
        switch (which) {
            case "answers-during-starts": answersDuringStarts(); break;
            case "destroy-during-frame": destroyDuringFrame(); break;
            case "exit-without-destroy": exitWithoutDestroy(); break;
            case "touches-from-a-thread": touchesFromAThread(); break;
            case "missing-assets": missingAssets(); break;
            case "log-file-from-a-thread": logFileFromAThread(); break;
            case "pause-answers-resume": pauseAnswersResume(); break;
            case "pause-resume-floods": pauseResumeFloods(); break;
            case "fingers": fingers(); break;
            default: throw new IllegalArgumentException("no case " + which);
        }
        if (!failures.isEmpty()) {
            System.out.println(failures.size() + " check(s) failed; the game's log: " + log);
            System.exit(1);
        }
        System.out.println("all checks passed");
    }
}
