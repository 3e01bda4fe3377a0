#include "core/objects/Serialisation.h"

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "core/objects/ClassesEnregistrees.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TGestionnaireNomsDeClasse, TClasseFinalisable, TGestionnaireNomsDeClasse::TMeta)
BV_DEFINIR_CLASSE(TCustomFormatter, TObjetInterfacable, IFormatter)
BV_DEFINIR_CLASSE(TBinaryFormatter, TCustomFormatter)
BV_DEFINIR_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
BV_DEFINIR_CLASSE(TCustomSerializable, TObjetInterfacable, IObjetSerialisable, ISerializable)
BV_DEFINIR_CLASSE_META(TCustomFormatSerialisation, TObjetInterfacable, TClasseFormatSerialisationMeta,
                       IFormatSerialisation)

static_assert(std::endian::native == std::endian::little, "the wire form is little-endian, as the host");

// ---------------------------------------------------------------------------
// Registry

namespace {
TRegistreNoms<TClasse> registre;
// The same registrations in name order, for the walks of the registry.
std::mutex verrouListeClasses;
std::map<std::string, const TClasse*, std::less<>> listeClasses;

// Raised after each change of the registry (a name given a class, the registry emptied); never
// 0, so that an empty slot of the kept classes matches none.
constinit std::atomic<std::uint64_t> generationRegistre{1};
// The classes this thread found registered under their own name, each with the registry's
// generation read before it was found: while the generation is the same, the class still is.
// One slot for each rank of a class's address, the last found in it: enough slots that the
// classes a program constructs in its loops seldom share one, whatever their addresses.
struct TClasseTrouvee {
  const TClasse* Classe = nullptr;
  std::uint64_t Generation = 0;
};
constexpr unsigned BitsClassesTrouvees = 8;
thread_local std::array<TClasseTrouvee, std::size_t{1} << BitsClassesTrouvees> classesTrouvees{};
TClasseTrouvee& classeTrouvee(const TClasse& classe) {
  const auto adresse = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&classe));
  return classesTrouvees[static_cast<std::size_t>(adresse * 0x9E3779B97F4A7C15u >> (64 - BitsClassesTrouvees))];
}
}  // namespace

void TGestionnaireNomsDeClasse::Enregistrer(const TClasse& classe) {
  // Registered already (each object's construction asks again): nothing to write; a class
  // found so under a generation that has not changed is not searched again.
  const std::uint64_t generation = generationRegistre.load(std::memory_order_acquire);
  TClasseTrouvee& trouvee = classeTrouvee(classe);
  if (trouvee.Classe == &classe && trouvee.Generation == generation) return;
  if (registre.Trouver(classe.Nom()) == &classe) {
    trouvee = {&classe, generation};
    return;
  }
  {
    std::lock_guard<std::mutex> l(verrouListeClasses);
    listeClasses[std::string(classe.Nom())] = &classe;
  }
  const bool premier = registre.Affecter(std::string(classe.Nom()), &classe);
  generationRegistre.fetch_add(1, std::memory_order_acq_rel);
  if (premier) TClasseFinalisable::Enregistrer(ClasseStatique());
}

std::vector<const TClasse*> ClassesEnregistrees() {
  std::lock_guard<std::mutex> l(verrouListeClasses);
  std::vector<const TClasse*> classes;
  classes.reserve(listeClasses.size());
  for (const auto& [nom, classe] : listeClasses) classes.push_back(classe);
  return classes;
}

const TClasse* TGestionnaireNomsDeClasse::Trouver(std::string_view nom) { return registre.Trouver(nom); }

void TGestionnaireNomsDeClasse::Finaliser() {
  registre.Vider();
  generationRegistre.fetch_add(1, std::memory_order_acq_rel);
  std::lock_guard<std::mutex> l(verrouListeClasses);
  listeClasses.clear();
}

// ---------------------------------------------------------------------------
// Extended reals

void DoubleVersEtendu(double v, std::uint8_t octets[10]) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const std::uint16_t signe = (bits >> 63) ? 0x8000 : 0;
  const int exposant = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t fraction = bits & 0x000FFFFFFFFFFFFFull;
  std::uint64_t mantisse = 0;
  std::uint16_t exp80 = 0;
  if (exposant == 0 && fraction == 0) {
    exp80 = 0;
    mantisse = 0;
  } else if (exposant == 0x7FF) {
    exp80 = 0x7FFF;
    mantisse = 0x8000000000000000ull | (fraction << 11);
  } else if (exposant == 0) {
    // Subnormal binary64: normalise it, the 80-bit form has the range.
    int e = -1022;
    while ((fraction & 0x0010000000000000ull) == 0) {
      fraction <<= 1;
      --e;
    }
    exp80 = static_cast<std::uint16_t>(e + 16383);
    mantisse = fraction << 11;
  } else {
    exp80 = static_cast<std::uint16_t>(exposant - 1023 + 16383);
    mantisse = 0x8000000000000000ull | (fraction << 11);
  }
  std::memcpy(octets, &mantisse, 8);
  const std::uint16_t se = static_cast<std::uint16_t>(signe | exp80);
  std::memcpy(octets + 8, &se, 2);
}

double EtenduVersDouble(const std::uint8_t octets[10]) {
  std::uint64_t mantisse = 0;
  std::uint16_t se = 0;
  std::memcpy(&mantisse, octets, 8);
  std::memcpy(&se, octets + 8, 2);
  const bool negatif = (se & 0x8000) != 0;
  const int exp80 = se & 0x7FFF;
  double r = 0;
  if (exp80 == 0x7FFF) {
    r = (mantisse << 1) == 0 ? HUGE_VAL : std::nan("");
  } else if (exp80 == 0 && mantisse == 0) {
    r = 0;
  } else {
    // value = mantisse * 2^(exp80 - 16383 - 63)
    r = std::ldexp(static_cast<double>(mantisse), exp80 - 16383 - 63);
  }
  return negatif ? -r : r;
}

// ---------------------------------------------------------------------------
// TCustomFormatter

TCustomFormatter::TCustomFormatter(platform::TFlux* flux, bool libererFlux, IInterface* controleur)
    : TObjetInterfacable(controleur, false), LibererFlux(libererFlux), Flux(flux) {
  if (Flux == nullptr) {
    Flux = new platform::TFluxMemoire();
    LibererFlux = true;
  }
}

TCustomFormatter::TCustomFormatter(const std::string& nomFichier, std::uint16_t mode, IInterface* controleur)
    : TObjetInterfacable(controleur, false), LibererFlux(true) {
  if (!platform::FichierExiste(nomFichier)) {
    platform::TFluxFichier creation(nomFichier, platform::ModeFichier::Creation);
  }
  Flux = new platform::TFluxFichier(nomFichier, mode);
}

TCustomFormatter::~TCustomFormatter() {
  if (LibererFlux) delete Flux;
  Flux = nullptr;
}

std::int64_t TCustomFormatter::GetPosition() { return Flux->Position(); }
void TCustomFormatter::SetPosition(std::int32_t position) { Flux->FixerPosition(static_cast<std::int64_t>(position)); }
std::int64_t TCustomFormatter::GetTaille() { return Flux->Taille(); }

std::int64_t TCustomFormatter::OctetsRestants() {
  const std::int64_t r = Flux->Taille() - Flux->Position();
  return r < 0 ? 0 : r;
}

void TCustomFormatter::ErreurLecture() { throw platform::EErreurFlux(MsgErreurLectureFlux); }
void TCustomFormatter::ErreurEcriture() { throw platform::EErreurFlux(MsgErreurEcritureFlux); }

void TCustomFormatter::EcrireObjet(TObject* objet, const TClasseFormatSerialisationMeta* serialiseur) {
  if (objet == nullptr) {
    EcrireChaine("NIL");
    return;
  }
  auto* io = dynamic_cast<TObjetInterfacable*>(objet);
  ISerializable* s = io != nullptr ? io->Comme<ISerializable>() : nullptr;
  if (s == nullptr) return;
  EcrireChaine(objet->NomClasse());
  if (serialiseur != nullptr) {
    EcrireChaine(serialiseur->Nom());
    serialiseur->Ecrire(objet, this);
  } else {
    EcrireChaine("NIL");
    s->Ecrire(this, nullptr);
  }
}

TLectureStricte::TLectureStricte(IFormatter* formatter) {
  Formatter = dynamic_cast<TCustomFormatter*>(formatter);
  if (Formatter == nullptr) return;
  Avant = Formatter->Strict;
  Formatter->Strict = true;
}

TLectureStricte::~TLectureStricte() {
  if (Formatter != nullptr) Formatter->Strict = Avant;
}

TObject* CreerEtLireSansConstructeur(const TClasse& classe, IFormatter* formatter) {
  const TLectureStricte strict(formatter);
  // The instance is freed on any error until it is whole.
  TPossede<TObject> objet(classe.CreerVierge());
  if (objet == nullptr)
    throw EClasseInconnue("La classe \"" + std::string(classe.Nom()) + "\" ne peut pas être lue d'un flux");
  auto* io = dynamic_cast<TObjetInterfacable*>(objet.get());
  ISerializable* s = io != nullptr ? io->Comme<ISerializable>() : nullptr;
  if (s == nullptr)
    throw EClasseInconnue("La classe \"" + std::string(classe.Nom()) + "\" n'est pas sérialisable");
  s->Lire(formatter, nullptr);
  TObject* lu = objet.release();
  lu->ApresConstruction();
  return lu;
}

TObject* TCustomFormatter::LireObjet() {
  const TLectureStricte strict(this);
  std::string nom;
  LireChaine(nom);
  if (nom == "NIL") return nullptr;
  const TClasse* classe = TGestionnaireNomsDeClasse::Trouver(nom);
  if (classe == nullptr) throw EClasseInconnue("Classe inconnue dans le flux : \"" + nom + "\"");
  std::string nomSerialiseur;
  LireChaine(nomSerialiseur);
  if (nomSerialiseur != "NIL") {
    const auto* serialiseur =
        dynamic_cast<const TClasseFormatSerialisationMeta*>(TGestionnaireNomsDeClasse::Trouver(nomSerialiseur));
    if (serialiseur == nullptr)
      throw EClasseInconnue("Sérialiseur inconnu dans le flux : \"" + nomSerialiseur + "\"");
    return serialiseur->CreerEtLire(*classe, this);
  }
  return CreerEtLireSansConstructeur(*classe, this);
}

// ---------------------------------------------------------------------------
// TBinaryFormatter

std::int32_t TBinaryFormatter::EcrireDonnees(const void* tampon, std::int32_t count) {
  if (count <= 0) return 0;
  const auto n = static_cast<std::int32_t>(Flux->Ecrire(tampon, count));
  if (Strict && n != count) ErreurEcriture();
  return n;
}

std::int32_t TBinaryFormatter::LireDonnees(void* tampon, std::int32_t count) {
  if (count <= 0) {
    FinDeFlux = false;
    return 0;
  }
  const auto n = static_cast<std::int32_t>(Flux->Lire(tampon, count));
  FinDeFlux = n < count;
  if (Strict && n != count) ErreurLecture();
  return n;
}

std::int32_t TBinaryFormatter::LireLongueur(std::int32_t& longueur, std::int32_t tailleUnite) {
  longueur = 0;
  const std::int32_t lu = LireEntier(longueur);
  if (lu < 4) {
    longueur = 0;
    return lu;
  }
  if (longueur > 0 && static_cast<std::int64_t>(longueur) * tailleUnite > OctetsRestants()) ErreurLecture();
  return lu;
}

std::int32_t TBinaryFormatter::EcrireBloc(const void* tampon, std::int32_t count) { return EcrireDonnees(tampon, count); }
std::int32_t TBinaryFormatter::LireBloc(void* tampon, std::int32_t count) { return LireDonnees(tampon, count); }
std::int32_t TBinaryFormatter::EcrireTampon(const void* tampon, std::int32_t count) { return EcrireDonnees(tampon, count); }
std::int32_t TBinaryFormatter::LireTampon(void* tampon, std::int32_t count) { return LireDonnees(tampon, count); }

std::int32_t TBinaryFormatter::EcrireBooleen(bool v) {
  const std::uint8_t o = v ? 1 : 0;
  return EcrireDonnees(&o, 1);
}
std::int32_t TBinaryFormatter::LireBooleen(bool& v) {
  std::uint8_t o = 0;
  const std::int32_t n = LireDonnees(&o, 1);
  v = o != 0;
  return n;
}
std::int32_t TBinaryFormatter::EcrireCaractere(char v) { return EcrireDonnees(&v, 1); }
std::int32_t TBinaryFormatter::LireCaractere(char& v) { return LireDonnees(&v, 1); }
std::int32_t TBinaryFormatter::EcrireShortInt(std::int8_t v) { return EcrireDonnees(&v, 1); }
std::int32_t TBinaryFormatter::LireShortInt(std::int8_t& v) { return LireDonnees(&v, 1); }
std::int32_t TBinaryFormatter::EcrireSmallInt(std::int16_t v) { return EcrireDonnees(&v, 2); }
std::int32_t TBinaryFormatter::LireSmallInt(std::int16_t& v) { return LireDonnees(&v, 2); }
std::int32_t TBinaryFormatter::EcrireEntier(std::int32_t v) { return EcrireDonnees(&v, 4); }
std::int32_t TBinaryFormatter::LireEntier(std::int32_t& v) { return LireDonnees(&v, 4); }
std::int32_t TBinaryFormatter::EcrireInt64(std::int64_t v) { return EcrireDonnees(&v, 8); }
std::int32_t TBinaryFormatter::LireInt64(std::int64_t& v) { return LireDonnees(&v, 8); }
std::int32_t TBinaryFormatter::EcrireOctet(std::uint8_t v) { return EcrireDonnees(&v, 1); }
std::int32_t TBinaryFormatter::LireOctet(std::uint8_t& v) { return LireDonnees(&v, 1); }
std::int32_t TBinaryFormatter::EcrireMot(std::uint16_t v) { return EcrireDonnees(&v, 2); }
std::int32_t TBinaryFormatter::LireMot(std::uint16_t& v) { return LireDonnees(&v, 2); }
std::int32_t TBinaryFormatter::EcrireCardinal(std::uint32_t v) { return EcrireDonnees(&v, 4); }
std::int32_t TBinaryFormatter::LireCardinal(std::uint32_t& v) { return LireDonnees(&v, 4); }
std::int32_t TBinaryFormatter::EcrireDouble(double v) { return EcrireDonnees(&v, 8); }
std::int32_t TBinaryFormatter::LireDouble(double& v) { return LireDonnees(&v, 8); }

std::int32_t TBinaryFormatter::EcrireEtendu(double v) {
  std::uint8_t o[10];
  DoubleVersEtendu(v, o);
  return EcrireDonnees(o, 10);
}
std::int32_t TBinaryFormatter::LireEtendu(double& v) {
  std::uint8_t o[10] = {};
  const std::int32_t n = LireDonnees(o, 10);
  v = EtenduVersDouble(o);
  return n;
}

std::int32_t TBinaryFormatter::EcrireChaine(std::string_view v) {
  const std::string octets = platform::VersAnsi(v);
  const auto l = static_cast<std::int32_t>(octets.size());
  std::int32_t n = EcrireEntier(l);
  if (l > 0) n += EcrireDonnees(octets.data(), l);
  return n;
}

std::int32_t TBinaryFormatter::LireChaine(std::string& v) {
  v.clear();
  std::int32_t l = 0;
  std::int32_t n = LireLongueur(l, 1);
  if (l <= 0) return n;
  std::string octets(static_cast<std::size_t>(l), '\0');
  const std::int32_t lu = LireDonnees(octets.data(), l);
  octets.resize(static_cast<std::size_t>(lu));
  v = platform::DepuisAnsi(octets);
  return n + lu;
}

std::int32_t TBinaryFormatter::EcrireChaineUnicode(std::u16string_view v) {
  const auto l = static_cast<std::int32_t>(v.size());
  std::int32_t n = EcrireEntier(l);
  if (l > 0) n += EcrireDonnees(v.data(), l * 2);
  return n;
}

std::int32_t TBinaryFormatter::LireChaineUnicode(std::u16string& v) {
  v.clear();
  std::int32_t l = 0;
  std::int32_t n = LireLongueur(l, 2);
  if (l <= 0) return n;
  v.resize(static_cast<std::size_t>(l));
  const std::int32_t lu = LireDonnees(v.data(), l * 2);
  v.resize(static_cast<std::size_t>(lu / 2));
  return n + lu;
}

std::int32_t TBinaryFormatter::EcrireFlux(platform::TFlux& flux) {
  const std::int64_t taille = flux.Taille();
  if (taille <= 0) return static_cast<std::int32_t>(taille);
  const std::int64_t copie = Flux->CopierDepuis(flux, 0);
  if (Strict && copie != taille) ErreurEcriture();
  return static_cast<std::int32_t>(taille);
}

std::int32_t TBinaryFormatter::LireFlux(platform::TFlux& flux) {
  const std::int64_t taille = Flux->Taille();
  if (taille <= 0) return 0;
  const std::int64_t copie = flux.CopierDepuis(*Flux, 0);
  if (Strict && copie != taille) ErreurLecture();
  return static_cast<std::int32_t>(copie);
}

std::int32_t TBinaryFormatter::EcrireTamponCompact(const void* tampon, std::int32_t taille) {
  const auto* o = static_cast<const std::uint8_t*>(tampon);
  std::int32_t l = taille;
  while (l > 0 && o[l - 1] == 0) --l;
  EcrireEntier(l);
  return 4 + EcrireBloc(tampon, l);
}

std::int32_t TBinaryFormatter::LireTamponCompact(void* tampon, std::int32_t capacite) {
  std::int32_t l = 0;
  const std::int32_t n = LireEntier(l);
  if (n < 4) return n;
  if (l < 0 || l > capacite || static_cast<std::int64_t>(l) > OctetsRestants()) ErreurLecture();
  return n + LireBloc(tampon, l);
}

// ---------------------------------------------------------------------------
// TBinaryFormatterWithSize

std::int32_t TBinaryFormatterWithSize::EcrireBloc(const void* tampon, std::int32_t count) {
  const std::int32_t prefixe = count;
  if (Flux->Ecrire(&prefixe, 4) < 4) {
    if (Strict) ErreurEcriture();
    return -1;
  }
  return 4 + EcrireDonnees(tampon, count);
}

std::int32_t TBinaryFormatterWithSize::LireBloc(void* tampon, std::int32_t count) {
  std::int32_t prefixe = 0;
  if (Flux->Lire(&prefixe, 4) < 4) {
    FinDeFlux = true;
    if (Strict) ErreurLecture();
    return -1;
  }
  if (prefixe == count) return 4 + LireDonnees(tampon, count);
  // A block of another size: skip it so that the reader stays in step with the stream.
  if (prefixe < 0 || static_cast<std::int64_t>(prefixe) > OctetsRestants()) ErreurLecture();
  Flux->Deplacer(prefixe, platform::TOrigine::Courant);
  if (Strict) ErreurLecture();
  return -1;
}

std::int32_t TBinaryFormatterWithSize::EcrireChaine(std::string_view v) {
  const std::string octets = platform::VersAnsi(v);
  const auto l = static_cast<std::int32_t>(octets.size());
  if (EcrireEntier(l) < 4) return -1;
  return 4 + (l > 0 ? EcrireDonnees(octets.data(), l) : 0);
}

std::int32_t TBinaryFormatterWithSize::LireChaine(std::string& v) {
  v.clear();
  std::int32_t l = 0;
  if (LireLongueur(l, 1) < 4) return -1;
  if (l <= 0) return 4;
  std::string octets(static_cast<std::size_t>(l), '\0');
  const std::int32_t lu = LireDonnees(octets.data(), l);
  octets.resize(static_cast<std::size_t>(lu));
  v = platform::DepuisAnsi(octets);
  return 4 + lu;
}

std::int32_t TBinaryFormatterWithSize::EcrireFlux(platform::TFlux& flux) {
  const auto taille = static_cast<std::int32_t>(flux.Taille());
  if (EcrireEntier(taille) < 4) return -1;
  if (taille <= 0) return 4;
  const std::int64_t copie = Flux->CopierDepuis(flux, 0);
  if (Strict && copie != taille) ErreurEcriture();
  return 4 + static_cast<std::int32_t>(copie);
}

std::int32_t TBinaryFormatterWithSize::LireFlux(platform::TFlux& flux) {
  std::int32_t taille = 0;
  if (LireEntier(taille) < 4) return -1;
  if (taille == 0) return 4;
  if (taille < 0 || static_cast<std::int64_t>(taille) > OctetsRestants()) ErreurLecture();
  const std::int64_t copie = flux.CopierDepuis(*Flux, taille);
  if (copie != taille) ErreurLecture();
  return 4 + taille;
}

// ---------------------------------------------------------------------------
// Serialisable objects and serialisers

void TCustomSerializable::EcrireDans(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) {
  formatter->EcrireObjet(this, serialiseur);
}

void TCustomSerializable::Construire() {
  TObjetInterfacable::Construire();
  TGestionnaireNomsDeClasse::Enregistrer(Classe());
}

void TClasseFormatSerialisationMeta::Ecrire(TObject*, IFormatter*) const {
  throw EClasseInconnue("Sérialiseur abstrait : " + std::string(Nom()));
}
void TClasseFormatSerialisationMeta::Lire(TObject*, IFormatter*) const {
  throw EClasseInconnue("Sérialiseur abstrait : " + std::string(Nom()));
}
TObject* TClasseFormatSerialisationMeta::CreerEtLire(const TClasse&, IFormatter*) const {
  throw EClasseInconnue("Sérialiseur abstrait : " + std::string(Nom()));
}

}  // namespace brevanor
