// textcipher encrypt|decrypt <input file> [output file]
//
// encrypt: writes the marker "JIAMI" followed by the Base64 of the file's bytes enciphered with the
// text key of the settings (data/settings.json or $YELVO_TEXT_CIPHER_KEY); a file already marked is
// copied unchanged. decrypt: the inverse; a marked file that does not decipher fails (exit code 1).
// Without an output file the result goes to standard output. The key itself is never printed.
#include <cstdio>
#include <string>

#include "core/XXTEA.h"
#include "engine/store/Files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: textcipher encrypt|decrypt <input> [output]\n");
    return 2;
  }
  const std::string mode = argv[1];
  std::string text;
  if (!engine::Files::ReadAllText(argv[2], text)) {
    std::fprintf(stderr, "textcipher: cannot read %s\n", argv[2]);
    return 2;
  }
  if (Orv::XXTEA::KEY().empty()) {
    std::fprintf(stderr, "textcipher: no text key in the settings\n");
    return 2;
  }
  std::string out;
  if (mode == "encrypt") {
    out = Orv::XXTEA::OrvEncrypt(text);
  } else if (mode == "decrypt") {
    if (!Orv::XXTEA::TryOrvDecrypt(text, out)) return 1;
  } else {
    std::fprintf(stderr, "textcipher: unknown mode %s\n", mode.c_str());
    return 2;
  }
  if (argc > 3) {
    if (!engine::Files::WriteAllText(argv[3], out)) {
      std::fprintf(stderr, "textcipher: cannot write %s\n", argv[3]);
      return 2;
    }
  } else {
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}
