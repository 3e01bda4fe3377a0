#pragma once
// Size-prefixed blocks on a stream, the file component of the program's files, and the texts
// of the XML exchanges (dates, reals, booleans, durations).
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TFlux;
}

namespace brevanor {

class TBinaryFormatterWithSize;

// Blocks: a 4-byte little-endian length, then that many bytes. Reading a block of another
// length skips it and fails. Failures are answered, never raised.
class TBVStream {
 public:
  TBVStream() = delete;
  [[nodiscard]] static bool EcrireBloc(platform::TFlux& flux, const void* tampon, std::int32_t longueur);
  [[nodiscard]] static bool LireBloc(platform::TFlux& flux, void* tampon, std::int32_t longueur);
};

// The same on a formatter's stream, for many blocks in a row; strictness is the formatter's.
class TBVStreamInfo {
 public:
  explicit TBVStreamInfo(TBinaryFormatterWithSize& formatter) : Formatter(formatter) {}
  [[nodiscard]] bool EcrireBloc(const void* tampon, std::int32_t longueur);
  [[nodiscard]] bool LireBloc(void* tampon, std::int32_t longueur);

 private:
  TBinaryFormatterWithSize& Formatter;  // not owned
};

// A file of the program: its name and folder, loaded and modified states, with notices.
class TFichier {
 public:
  using TNotification = std::function<void(TFichier* sender)>;
  TFichier() = default;
  TFichier(const TFichier&) = delete;
  TFichier& operator=(const TFichier&) = delete;

  const std::string& NomFichier() const { return Nom; }
  void SetNomFichier(const std::string& nom);
  const std::string& Repertoire() const { return Dossier; }
  void SetRepertoire(const std::string& dossier);
  bool Charge() const { return EstCharge; }
  void SetCharge(bool v);
  bool Modifie() const { return EstModifie; }
  void SetModifie(bool v);
  bool Active() const { return EstActive; }
  void SetActive(bool v);
  bool Consulte = false;

  TNotification OnCharge, OnModifie, OnNomFichier;
  std::function<void(TFichier* sender, int valeur)> OnActivation;

  // An empty folder stays empty, the root "/" stays, another trailing "/" is dropped.
  static std::string NormaliserRepertoire(const std::string& dossier);

 private:
  std::string Nom, Dossier;
  bool EstCharge = false, EstModifie = false, EstActive = false;
};

// The texts of the XML exchanges and back.
class TConversionImportExport {
 public:
  TConversionImportExport() = delete;
  // "yyyy-mm-dd"; an empty or unreadable text gives 0.
  static double TexteVersDate(const std::string& texte);
  // The integer when the text is a whole number not below 0, else -1.
  static std::int64_t TexteVersEntier(const std::string& texte);
  // "." as decimal separator; an unreadable text gives 0.
  static double TexteVersReel(const std::string& texte);
  // "true"/"false" (case ignored), a number is true when not 0; anything else false.
  static bool TexteVersBooleen(const std::string& texte);
  static std::string DateVersTexte(double date);
  // The value brought within the minimum and the maximum (-1: no bound), in decimal.
  static std::string CardinalVersTexte(std::uint32_t valeur, std::uint32_t minimum, std::uint32_t maximum);
  // Shortest general form with 15 significant digits and "."; 0 gives an empty text.
  static std::string ReelVersTexte(double valeur);
  static std::string BooleenVersTexte(bool valeur);
  // Hours and minutes on two digits each (95 gives "0135").
  static std::string MinutesVersTexte(int minutes);
};

}  // namespace brevanor
