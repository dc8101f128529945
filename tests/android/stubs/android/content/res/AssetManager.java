package android.content.res;

import java.io.IOException;
import java.io.InputStream;

// android.content.res.AssetManager (API 1): both readers throw the checked IOException.
public final class AssetManager implements AutoCloseable {
    private AssetManager() {}

    public final String[] list(String path) throws IOException {
        throw new RuntimeException("Stub!");
    }

    public final InputStream open(String fileName) throws IOException {
        throw new RuntimeException("Stub!");
    }

    @Override
    public void close() {
        throw new RuntimeException("Stub!");
    }
}
