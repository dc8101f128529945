package org.tidyrooms.game;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.util.HashMap;
import java.util.Map;

// The activity's asset copy on a desktop JVM, over a pack of three files. A copy that fails in
// the middle (the storage fills up) leaves no stamp and says so; the next start copies again;
// a whole copy is not made twice, and a new version of the app copies again.
public final class UnpackCheck {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        if (!ok) {
            System.err.println("FAILED: " + what);
            ++failures;
        }
    }

    // A folder "rooms" with two files, and one file at the top. The file opened as number
    // failAt (from 0) stops half way with the IOException a full storage gives.
    static final class Pack implements AssetUnpacker.Source {
        final Map<String, String[]> folders = new HashMap<>();
        final Map<String, Integer> sizes = new HashMap<>();
        int failAt = -1;
        int opened = 0;

        Pack(int failAt) {
            this.failAt = failAt;
            folders.put("", new String[] {"rooms", "title.png"});
            folders.put("rooms", new String[] {"kids.png", "garden.png"});
            sizes.put("title.png", 100);
            sizes.put("rooms/kids.png", 200000);
            sizes.put("rooms/garden.png", 300);
        }

        @Override
        public String[] list(String path) {
            return folders.get(path);
        }

        @Override
        public InputStream open(String path) throws IOException {
            final Integer size = sizes.get(path);
            if (size == null) throw new IOException("no " + path);
            final boolean fails = opened++ == failAt;
            return new ByteArrayInputStream(new byte[size]) {
                @Override
                public synchronized int read(byte[] b, int off, int len) {
                    return super.read(b, off, Math.min(len, 1000));
                }

                @Override
                public int read(byte[] b) throws IOException {
                    if (fails && pos >= count / 2) throw new IOException("No space left on device");
                    return read(b, 0, b.length);
                }
            };
        }
    }

    public static void main(String[] args) throws IOException {
        File target = Files.createTempDirectory("unpack").toFile();
        File stamp = new File(target, ".unpacked-42");

        check(!AssetUnpacker.unpack(new Pack(1), target, 42), "a failed copy is reported");
        check(!stamp.exists(), "a failed copy leaves no stamp");

        Pack pack = new Pack(-1);
        check(AssetUnpacker.unpack(pack, target, 42), "the next start copies again");
        check(stamp.exists(), "a whole copy is stamped");
        check(new File(target, "rooms/kids.png").length() == 200000, "the files are whole");
        check(pack.opened == 3, "every file is copied");

        Pack again = new Pack(-1);
        check(AssetUnpacker.unpack(again, target, 42), "a stamped copy is used");
        check(again.opened == 0, "a stamped copy is not made again");
        check(!AssetUnpacker.unpack(new Pack(0), target, 43), "a new version copies again");
        if (failures > 0) System.exit(1);
        System.out.println("UnpackCheck: all passed");
    }
}
