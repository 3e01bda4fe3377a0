#pragma once
// The program's own reversible scrambler for the short secrets it keeps in its files and
// settings (passwords and logins), and the random codes proposed as passwords.
//
// A scrambled form is a byte form in Windows-1252 (the system's 8-bit code page), held
// as is in a std::string: its length is fixed (LongueurTexte + 4), its bytes are not
// UTF-8. Texts given and answered are UTF-8; a character that the code page cannot hold
// becomes "?".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/objects/NombreAleatoire.h"
#include "core/objects/Serialisation.h"
#include "platform/Flux.h"

namespace brevanor {

// Scrambles a whole stream in place with the pseudo-random stream seeded by a key; applying
// it twice with the same key gives the content back.
class TZoneEncryption : public TObject {
  BV_CLASSE(TZoneEncryption)

 public:
  // Key given as its bytes.
  explicit TZoneEncryption(std::string cle) : Cle(std::move(cle)) {}
  void Crypter(platform::TFlux& flux);

 protected:
  std::string Cle;
};

class TEncryption : public TObject {
  BV_CLASSE(TEncryption)

 public:
  // Bytes in, bytes out: the first longueurCle bytes are the key, copied unchanged; the
  // rest is scrambled under that key and follows.
  static std::string Crypter(std::string_view texte, std::int32_t longueurCle);
};

class TCustomCodage;

// Metaclass of the scrambled forms: their class-level operations.
class TClasseCodageMeta : public TClasse {
 public:
  using TClasse::TClasse;
  // The longest text kept.
  virtual std::int32_t LongueurTexte() const = 0;
  // The form of a text (UTF-8) under a key (an empty key: the class's default key).
  virtual std::string Coder(std::string_view texte, std::string_view cle) const = 0;
  // The text (UTF-8) of a form.
  virtual std::string Decoder(std::string_view forme) const = 0;
  // An empty form sorts first; otherwise the texts compare in the user's locale, case counting.
  std::int32_t ComparerFormes(std::string_view a, std::string_view b) const;
};

template <class T>
class TMetaCodage : public TClasseCodageMeta {
 public:
  using TClasseCodageMeta::TClasseCodageMeta;
  std::int32_t LongueurTexte() const override { return T::LongueurTexte(); }
  std::string Coder(std::string_view texte, std::string_view cle) const override { return T::Coder(*this, texte, cle); }
  std::string Decoder(std::string_view forme) const override { return T::Decoder(*this, forme); }
};

// In the class body of a scrambled form: declares its metaclass (T supplies static
// LongueurTexte, Coder and Decoder, or inherits them).
#define BV_CLASSE_CODAGE(T)                               \
 public:                                                  \
  using TMeta = ::brevanor::TMetaCodage<T>;               \
  BV_CLASSE_META(T, TMeta)

class TCustomCodage : public TCustomSerializable, public IComparable {
  BV_CLASSE_CODAGE(TCustomCodage)

 public:
  // Blank instance: no form.
  TCustomCodage() = default;
  // The construction step makes the form of the text.
  explicit TCustomCodage(std::string texte) : TexteACoder(std::move(texte)) {}
  ~TCustomCodage() override;

  void Construire() override;
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;
  std::int32_t ComparerA(TObject* autre, std::intptr_t contexte) override;

  const TClasseCodageMeta& Meta() const { return static_cast<const TClasseCodageMeta&>(Classe()); }
  std::string Texte() const { return Meta().Decoder(Forme); }
  const std::string& GetForme() const { return Forme; }
  // The form stored in a record: LongueurTexte + 4 bytes, of which the bytes 0 to
  // dernierIndice of the buffer are copied (never more than the form or the buffer holds);
  // the others are zero.
  void SetForme(std::span<const std::uint8_t> tampon, std::int32_t dernierIndice);

  // Class-level operations.
  static std::int32_t LongueurTexte() { return 12; }
  static std::string Coder(const TClasseCodageMeta& classe, std::string_view texte, std::string_view cle);
  static std::string Decoder(const TClasseCodageMeta& classe, std::string_view forme);
  // The bytes 0 to dernierIndice of the buffer (never beyond its end).
  static std::string FormeDepuisTampon(std::span<const std::uint8_t> tampon, std::int32_t dernierIndice);
  // A random code drawn from the system's secure source, from an alphabet without the
  // characters that are easily confused (G, I, L, O, 0, 1, 6 and their lower case).
  static std::string GenererCode(std::int32_t longueur, bool caracteresDistincts, bool minuscules, bool chiffres);

  // The built-in default key, used when the settings give none: "CleCodage" under
  // TGraineFibonacci::CleReglages (machine hive), four characters or more.
  static constexpr const char* CleParDefautIntegree = "Zk7q";
  // The default key of the class (settings or built-in), as UTF-8.
  static std::string CleParDefaut();
  // Reads the default keys from the settings again; they are otherwise read on first use.
  static void ChargerCles();

 protected:
  // Coder under a key given as bytes of the code page, four or more.
  static std::string CoderSousCle(const TClasseCodageMeta& classe, std::string_view texte, std::string cle);

  std::string Forme;

 private:
  std::string TexteACoder;  // only until the construction step
};

class TMotDePasse : public TCustomCodage {
  BV_CLASSE_CODAGE(TMotDePasse)

 public:
  using TCustomCodage::TCustomCodage;
};

class TLogin : public TCustomCodage {
  BV_CLASSE_CODAGE(TLogin)

 public:
  using TCustomCodage::TCustomCodage;

  static std::int32_t LongueurTexte() { return 32; }
  // With no key (or one shorter than four characters), the login's own default key.
  static std::string Coder(const TClasseCodageMeta& classe, std::string_view texte, std::string_view cle);

  // Built-in default key; setting "CleLogin" beside "CleCodage".
  static constexpr const char* CleParDefautIntegree = "Lq3w";
  static std::string CleParDefaut();
};

// Module start-up: registers the scrambled forms by name.
void InitialiserCryptage();

}  // namespace brevanor
