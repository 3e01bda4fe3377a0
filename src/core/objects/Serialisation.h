#pragma once
// Class-name registry and the binary formatters: the stream form of every object that
// travels (base files, orders, results, settings).
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/Comparaison.h"
#include "platform/Flux.h"

namespace brevanor {

class TClasseFormatSerialisationMeta;

// Raised when a stream names a class that cannot be created from a stream.
class EClasseInconnue : public platform::EErreurFlux {
 public:
  using platform::EErreurFlux::EErreurFlux;
};

inline constexpr const char* MsgErreurEcritureFlux = "Erreur d'écriture dans le flux";
inline constexpr const char* MsgErreurLectureFlux = "Erreur de lecture du flux";

struct IFormatter : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  virtual std::int64_t GetPosition() = 0;
  virtual void SetPosition(std::int32_t position) = 0;
  virtual std::int64_t GetTaille() = 0;
  virtual platform::TFlux* GetFlux() = 0;
  virtual bool GetFinDeFlux() = 0;
  virtual void EcrireObjet(TObject* objet, const TClasseFormatSerialisationMeta* serialiseur = nullptr) = 0;
  virtual TObject* LireObjet() = 0;

  virtual std::int32_t GetTaillePrefixeBloc() = 0;
  virtual std::int32_t GetTailleFinBloc() = 0;
  virtual std::int32_t EcrireBloc(const void* tampon, std::int32_t count) = 0;
  virtual std::int32_t LireBloc(void* tampon, std::int32_t count) = 0;
  virtual std::int32_t EcrireTampon(const void* tampon, std::int32_t count) = 0;
  virtual std::int32_t LireTampon(void* tampon, std::int32_t count) = 0;
  virtual std::int32_t EcrireBooleen(bool v) = 0;
  virtual std::int32_t LireBooleen(bool& v) = 0;
  virtual std::int32_t EcrireCaractere(char v) = 0;
  virtual std::int32_t LireCaractere(char& v) = 0;
  virtual std::int32_t EcrireShortInt(std::int8_t v) = 0;
  virtual std::int32_t LireShortInt(std::int8_t& v) = 0;
  virtual std::int32_t EcrireSmallInt(std::int16_t v) = 0;
  virtual std::int32_t LireSmallInt(std::int16_t& v) = 0;
  virtual std::int32_t EcrireEntier(std::int32_t v) = 0;
  virtual std::int32_t LireEntier(std::int32_t& v) = 0;
  virtual std::int32_t EcrireInt64(std::int64_t v) = 0;
  virtual std::int32_t LireInt64(std::int64_t& v) = 0;
  virtual std::int32_t EcrireOctet(std::uint8_t v) = 0;
  virtual std::int32_t LireOctet(std::uint8_t& v) = 0;
  virtual std::int32_t EcrireMot(std::uint16_t v) = 0;
  virtual std::int32_t LireMot(std::uint16_t& v) = 0;
  virtual std::int32_t EcrireCardinal(std::uint32_t v) = 0;
  virtual std::int32_t LireCardinal(std::uint32_t& v) = 0;
  virtual std::int32_t EcrireDouble(double v) = 0;
  virtual std::int32_t LireDouble(double& v) = 0;
  // Extended: 10 bytes in the x87 80-bit form, held as a binary64 in memory.
  virtual std::int32_t EcrireEtendu(double v) = 0;
  virtual std::int32_t LireEtendu(double& v) = 0;
  // 8-bit text: UTF-8 in memory, Windows-1252 on the wire.
  virtual std::int32_t EcrireChaine(std::string_view v) = 0;
  virtual std::int32_t LireChaine(std::string& v) = 0;
  virtual std::int32_t EcrireChaineUnicode(std::u16string_view v) = 0;
  virtual std::int32_t LireChaineUnicode(std::u16string& v) = 0;
  virtual std::int32_t EcrireFlux(platform::TFlux& flux) = 0;
  virtual std::int32_t LireFlux(platform::TFlux& flux) = 0;
  virtual std::int32_t EcrireTamponCompact(const void* tampon, std::int32_t taille) = 0;
  // The buffer holds capacite bytes; a stored length beyond it is refused with the read error.
  virtual std::int32_t LireTamponCompact(void* tampon, std::int32_t capacite) = 0;
  virtual std::int32_t Reserve1() = 0;
  virtual std::int32_t Reserve2() = 0;
  virtual std::int32_t Reserve3() = 0;
};

struct ISerializable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F891A438-1D4D-4C8A-AE52-642A95678D76}");
  virtual void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) = 0;
  virtual void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) = 0;
};

struct IObjetSerialisable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AC5C3C73-E455-4879-B32E-79679FB15735}");
  virtual void EcrireDans(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) = 0;
};

struct IFormatSerialisation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{47EAA48A-A1F3-4B50-9C73-988CEA865FCE}");
};

// A locked registry from names (matched byte for byte) to constant entries, made on the
// first registration (Affecter answers true then) and emptied by Vider.
template <class T>
class TRegistreNoms {
 public:
  bool Affecter(std::string nom, const T* entree) {
    std::lock_guard<std::mutex> l(Verrou);
    const bool premier = !Noms.has_value();
    if (premier) Noms.emplace();
    (*Noms)[std::move(nom)] = entree;
    return premier;
  }
  const T* Trouver(std::string_view nom) {
    std::lock_guard<std::mutex> l(Verrou);
    if (!Noms) return nullptr;
    const auto i = Noms->find(nom);
    return i == Noms->end() ? nullptr : i->second;
  }
  void Vider() {
    std::lock_guard<std::mutex> l(Verrou);
    Noms.reset();
  }
  // Every name and its entry, in name order.
  std::vector<std::pair<std::string, const T*>> Entrees() {
    std::lock_guard<std::mutex> l(Verrou);
    if (!Noms) return {};
    return {Noms->begin(), Noms->end()};
  }

 private:
  std::mutex Verrou;
  std::optional<std::map<std::string, const T*, std::less<>>> Noms;
};

// Registry from class name to class; names are matched byte for byte.
class TGestionnaireNomsDeClasse : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TGestionnaireNomsDeClasse)

 public:
  static void Enregistrer(const TClasse& classe);
  static const TClasse* Trouver(std::string_view nom);
  static void Finaliser();
};

inline void EnregistrerClasse(const TClasse& classe) { TGestionnaireNomsDeClasse::Enregistrer(classe); }

class TCustomFormatter : public TObjetInterfacable, public IFormatter {
  BV_CLASSE(TCustomFormatter)

 public:
  // With no stream, the formatter makes a memory stream and frees it itself.
  explicit TCustomFormatter(platform::TFlux* flux = nullptr, bool libererFlux = false, IInterface* controleur = nullptr);
  // Over a file: created empty first when missing, then opened with the mode; owned.
  TCustomFormatter(const std::string& nomFichier, std::uint16_t mode, IInterface* controleur = nullptr);
  ~TCustomFormatter() override;

  std::int64_t GetPosition() override;
  void SetPosition(std::int32_t position) override;
  std::int64_t GetTaille() override;
  platform::TFlux* GetFlux() override { return Flux; }
  bool GetFinDeFlux() override { return FinDeFlux; }
  void EcrireObjet(TObject* objet, const TClasseFormatSerialisationMeta* serialiseur = nullptr) override;
  TObject* LireObjet() override;
  std::int32_t GetTaillePrefixeBloc() override { return 0; }
  std::int32_t GetTailleFinBloc() override { return 0; }
  std::int32_t Reserve1() override { return 0; }
  std::int32_t Reserve2() override { return 0; }
  std::int32_t Reserve3() override { return 0; }

  bool LibererFlux = false;
  // Strict mode: a short raw write or read raises the stream error. Off for the raw
  // operations of a caller; on while an object is read (TLectureStricte).
  bool Strict = false;
  bool FinDeFlux = false;

 protected:
  // Bytes left between the position and the end of the stream.
  std::int64_t OctetsRestants();
  [[noreturn]] static void ErreurLecture();
  [[noreturn]] static void ErreurEcriture();

  platform::TFlux* Flux = nullptr;
};

class TBinaryFormatter : public TCustomFormatter {
  BV_CLASSE(TBinaryFormatter)

 public:
  using TCustomFormatter::TCustomFormatter;

  std::int32_t EcrireBloc(const void* tampon, std::int32_t count) override;
  std::int32_t LireBloc(void* tampon, std::int32_t count) override;
  std::int32_t EcrireTampon(const void* tampon, std::int32_t count) override;
  std::int32_t LireTampon(void* tampon, std::int32_t count) override;
  std::int32_t EcrireBooleen(bool v) override;
  std::int32_t LireBooleen(bool& v) override;
  std::int32_t EcrireCaractere(char v) override;
  std::int32_t LireCaractere(char& v) override;
  std::int32_t EcrireShortInt(std::int8_t v) override;
  std::int32_t LireShortInt(std::int8_t& v) override;
  std::int32_t EcrireSmallInt(std::int16_t v) override;
  std::int32_t LireSmallInt(std::int16_t& v) override;
  std::int32_t EcrireEntier(std::int32_t v) override;
  std::int32_t LireEntier(std::int32_t& v) override;
  std::int32_t EcrireInt64(std::int64_t v) override;
  std::int32_t LireInt64(std::int64_t& v) override;
  std::int32_t EcrireOctet(std::uint8_t v) override;
  std::int32_t LireOctet(std::uint8_t& v) override;
  std::int32_t EcrireMot(std::uint16_t v) override;
  std::int32_t LireMot(std::uint16_t& v) override;
  std::int32_t EcrireCardinal(std::uint32_t v) override;
  std::int32_t LireCardinal(std::uint32_t& v) override;
  std::int32_t EcrireDouble(double v) override;
  std::int32_t LireDouble(double& v) override;
  std::int32_t EcrireEtendu(double v) override;
  std::int32_t LireEtendu(double& v) override;
  std::int32_t EcrireChaine(std::string_view v) override;
  std::int32_t LireChaine(std::string& v) override;
  std::int32_t EcrireChaineUnicode(std::u16string_view v) override;
  std::int32_t LireChaineUnicode(std::u16string& v) override;
  std::int32_t EcrireFlux(platform::TFlux& flux) override;
  std::int32_t LireFlux(platform::TFlux& flux) override;
  std::int32_t EcrireTamponCompact(const void* tampon, std::int32_t taille) override;
  std::int32_t LireTamponCompact(void* tampon, std::int32_t capacite) override;

  // Raw bytes to and from the stream.
  std::int32_t EcrireDonnees(const void* tampon, std::int32_t count);
  std::int32_t LireDonnees(void* tampon, std::int32_t count);

 protected:
  // Reads a length or count of n-byte units and checks it against the bytes left.
  std::int32_t LireLongueur(std::int32_t& longueur, std::int32_t tailleUnite);
};

// Blocks and streams carry a 4-byte size; a block of unexpected size is skipped.
class TBinaryFormatterWithSize : public TBinaryFormatter {
  BV_CLASSE(TBinaryFormatterWithSize)

 public:
  using TBinaryFormatter::TBinaryFormatter;

  std::int32_t GetTaillePrefixeBloc() override { return 4; }
  std::int32_t EcrireBloc(const void* tampon, std::int32_t count) override;
  std::int32_t LireBloc(void* tampon, std::int32_t count) override;
  std::int32_t EcrireChaine(std::string_view v) override;
  std::int32_t LireChaine(std::string& v) override;
  std::int32_t EcrireFlux(platform::TFlux& flux) override;
  std::int32_t LireFlux(platform::TFlux& flux) override;
};

// Base of the serialisable objects: their own data is what Ecrire writes, mirrored by Lire.
class TCustomSerializable : public TObjetInterfacable, public IObjetSerialisable, public ISerializable {
  BV_CLASSE(TCustomSerializable)

 public:
  explicit TCustomSerializable(IInterface* controleur = nullptr) : TObjetInterfacable(controleur, false) {}
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override {}
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override {}
  void EcrireDans(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;
  // The construction step registers the object's class by name.
  void Construire() override;
};

// Metaclass of the serialiser classes: their class-level operations.
class TClasseFormatSerialisationMeta : public TClasse {
 public:
  using TClasse::TClasse;
  // Abstract in the base serialiser: they raise there.
  virtual void Ecrire(TObject* objet, IFormatter* formatter) const;
  virtual void Lire(TObject* objet, IFormatter* formatter) const;
  virtual TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter) const;
};

template <class T>
class TMetaFormatSerialisation : public TClasseFormatSerialisationMeta {
 public:
  using TClasseFormatSerialisationMeta::TClasseFormatSerialisationMeta;
  void Ecrire(TObject* objet, IFormatter* formatter) const override { T::Ecrire(objet, formatter); }
  void Lire(TObject* objet, IFormatter* formatter) const override { T::Lire(objet, formatter); }
  TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter) const override {
    return T::CreerEtLire(classe, formatter);
  }
};

class TCustomFormatSerialisation : public TObjetInterfacable, public IFormatSerialisation {
 public:
  using TMeta = TClasseFormatSerialisationMeta;
  BV_CLASSE_META(TCustomFormatSerialisation, TMeta)
};

// In a serialiser's class body: declares its metaclass (T supplies static Ecrire, Lire, CreerEtLire).
#define BV_CLASSE_FORMAT_SERIALISATION(T)                                 \
 public:                                                                  \
  using TMeta = ::brevanor::TMetaFormatSerialisation<T>;                  \
  BV_CLASSE_META(T, TMeta)

// While it lives, the formatter reads strictly: a short read raises the read error instead
// of leaving zeros. Reading an object and an array's elements takes one; the strict mode
// the caller had is restored after.
class TLectureStricte {
 public:
  explicit TLectureStricte(IFormatter* formatter);
  ~TLectureStricte();
  TLectureStricte(const TLectureStricte&) = delete;
  TLectureStricte& operator=(const TLectureStricte&) = delete;

 private:
  TCustomFormatter* Formatter = nullptr;
  bool Avant = false;
};

// Reads an object the way the reader does without a serialiser: a blank instance of the
// class, its Lire, then its after-construction step.
TObject* CreerEtLireSansConstructeur(const TClasse& classe, IFormatter* formatter);

// The x87 80-bit extended form of a binary64 value, and back.
void DoubleVersEtendu(double v, std::uint8_t octets[10]);
double EtenduVersDouble(const std::uint8_t octets[10]);

}  // namespace brevanor
