package org.tidyrooms.game;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

// Copies the game's files out of the APK into a folder, once per version of the app. The stamp
// is written last and only after every file is whole: a copy that fails (the storage is full, a
// file cannot be read) leaves no stamp, so the game is not started on it and the next start
// copies again. Plain Java, so that it runs on a desktop JVM too.
final class AssetUnpacker {
    // Where the files come from: the APK's AssetManager on a device.
    interface Source {
        // The names in a folder ("" is the top); null or empty for a file.
        String[] list(String path) throws IOException;

        InputStream open(String path) throws IOException;
    }

    private AssetUnpacker() {}

    // True when the folder holds the whole copy for this version (copied now or before).
    static boolean unpack(Source source, File target, long version) {
        File stamp = new File(target, ".unpacked-" + version);
        if (stamp.exists()) return true;
        try {
            copyFolder(source, "", target);
            return stamp.createNewFile() || stamp.exists();
        } catch (IOException e) {
            return false;
        }
    }

    private static void copyFolder(Source source, String path, File target) throws IOException {
        String[] names = source.list(path);
        if (names == null || names.length == 0) {
            File parent = target.getParentFile();
            if (parent != null && !parent.isDirectory() && !parent.mkdirs())
                throw new IOException("cannot make " + parent);
            try (InputStream in = source.open(path);
                    OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
                out.flush();
            }
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
        for (String name : names)
            copyFolder(source, path.isEmpty() ? name : path + "/" + name, new File(target, name));
    }
}
