#include "netbase/InfosBase.h"

#include "core/objects/Serialisation.h"
#include "netbase/FormatBase.h"
#include "platform/Flux.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace brevanor {

BV_DEFINIR_CLASSE(TNetControleBaseZoK, TNetControleBase)
BV_DEFINIR_CLASSE(TInfosRollbackPreferencesZOK, TInfosRollback)

namespace {

// The little-endian byte form of the settings record, written into a buffer.
class TEcritureInfosBase {
 public:
  std::vector<std::uint8_t> Octets;
  template <typename T>
  void Entier(T v) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
      Octets.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
  }
  void Reel(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Entier(bits);
  }
  void Octets_(const std::uint8_t* p, std::size_t n) { Octets.insert(Octets.end(), p, p + n); }
  void Texte(const std::string& t) {
    Entier(static_cast<std::uint32_t>(t.size()));
    Octets_(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
  }
  template <std::size_t N>
  void Bloc(const std::array<std::uint8_t, N>& b) { Octets_(b.data(), N); }
  template <typename V>
  void Nombre(const V& v, std::size_t) { Entier(static_cast<std::uint32_t>(v.size())); }
  void BlocVariable(const std::vector<std::uint8_t>& b, std::size_t) {
    Entier(static_cast<std::uint32_t>(b.size()));
    Octets_(b.data(), b.size());
  }
};

// The reading side: every count and length is bounded by the bytes left; a read past the
// end leaves the reader failed (and reading zeros), never out of bounds.
class TLectureInfosBase {
 public:
  TLectureInfosBase(const std::uint8_t* p, std::size_t n) : P(p), Reste(n) {}
  bool Echec = false;
  std::size_t Restant() const { return Reste; }
  bool Prendre(void* destination, std::size_t n) {
    if (Echec || n > Reste) {
      Echec = true;
      std::memset(destination, 0, n);
      return false;
    }
    std::memcpy(destination, P, n);
    P += n;
    Reste -= n;
    return true;
  }
  template <typename T>
  T Entier() {
    std::uint8_t o[sizeof(T)];
    Prendre(o, sizeof o);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(o[i]) << (8 * i);
    return static_cast<T>(v);
  }
  double Reel() {
    const std::uint64_t bits = Entier<std::uint64_t>();
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // A count of elements of `taille` bytes each, no more than the bytes left can hold.
  std::uint32_t Nombre(std::size_t taille) {
    const std::uint32_t n = Entier<std::uint32_t>();
    if (taille == 0 || n > Reste / taille) Echec = true;
    return Echec ? 0 : n;
  }
  std::string Texte() {
    const std::uint32_t n = Nombre(1);
    std::string t(n, '\0');
    if (n > 0) Prendre(t.data(), n);
    return t;
  }
  template <std::size_t N>
  void Bloc(std::array<std::uint8_t, N>& b) { Prendre(b.data(), N); }
  // The same, into the field given.
  template <typename T>
  void Entier(T& v) { v = Entier<T>(); }
  void Reel(double& v) { v = Reel(); }
  void Texte(std::string& t) { t = Texte(); }
  template <typename V>
  void Nombre(V& v, std::size_t taille) { v.resize(Nombre(taille)); }
  // The logo that ends the record.
  bool Logo(std::vector<std::uint8_t>& logo) {
    std::uint64_t reste = Reste;
    if (Echec || !LireLogo(P, reste, logo)) return !(Echec = true);
    Reste = static_cast<std::size_t>(reste);
    return true;
  }
  // A counted byte block of at most `maximum` bytes.
  void BlocVariable(std::vector<std::uint8_t>& b, std::size_t maximum) {
    const std::uint32_t n = Nombre(1);
    if (n > maximum) Echec = true;
    b.assign(Echec ? 0 : n, 0);
    if (!b.empty()) Prendre(b.data(), b.size());
  }

 private:
  const std::uint8_t* P;
  std::size_t Reste;
};

// Every field of form 4 (form 3: without the softening block) after its form number, in
// order, once for both directions: the archive writes (const record) or reads (record); a
// count is written before its elements and, read, bounded by the bytes left at `taille`
// bytes an element.
template <typename A, typename R>
void infosBaseTransferer(A& a, R& infos, bool avecAssouplissements) {
  a.Entier(infos.JoursOuvres);
  a.Entier(infos.PasParJour);
  a.Entier(infos.MinutesParPas);
  a.Entier(infos.OptionsCalcul);
  for (auto& demi : infos.DemiJoursLibres) a.Bloc(demi);
  a.Bloc(infos.JoursDemiPension);
  a.Bloc(infos.FrequencesActives);
  for (auto& couleurs : infos.CouleursFrequences)
    for (auto& c : couleurs) a.Entier(c);
  for (auto& d : infos.DomainesFrequences) a.Bloc(d.Octets);
  for (auto& o : infos.OptionsCalculs) a.Entier(o);
  a.Bloc(infos.Booleens);
  for (auto& v : infos.Entiers) a.Entier(v);
  for (auto& v : infos.Cardinaux) a.Entier(v);
  for (auto& v : infos.DatesHeures) a.Reel(v);
  for (auto& v : infos.Durees) a.Reel(v);
  for (auto& t : infos.Textes) a.Texte(t);
  for (auto& t : infos.LibellesExtraction) a.Texte(t);
  for (auto& ens : infos.Ensembles) a.Bloc(ens);
  a.Nombre(infos.Sequences, 4 + 2);
  for (auto& sq : infos.Sequences) {
    a.Texte(sq.Libelle);
    a.Bloc(sq.Affichage);
  }
  for (auto& libelles : infos.LibellesHoraires) {
    a.Nombre(libelles, 4 + 8 + 2);
    for (auto& h : libelles) {
      a.Texte(h.Libelle);
      a.Reel(h.Heure);
      a.Bloc(h.Affichage);
    }
  }
  for (auto& dates : infos.JoursFermeture) {
    a.Nombre(dates, 8);
    for (auto& d : dates) a.Reel(d);
  }
  a.Bloc(infos.DemiPension);
  a.Bloc(infos.InfosLogo);
  a.Bloc(infos.ParametresSite);
  a.Bloc(infos.InfoPoids);
  a.Bloc(infos.InfosGestionEleves);
  a.Bloc(infos.NommageParties);
  a.Bloc(infos.PreferencesPrev);
  for (auto& bornes : infos.BornesOptionsMultiCalcul)
    for (auto& v : bornes) a.Entier(v);
  a.Bloc(infos.InterClasse);
  if (avecAssouplissements) a.BlocVariable(infos.BlocAssouplissements, TypeInfosBase::TailleMaxBlocAssouplissements);
}

// The blocks of the later owners that a record stores (the empty ones are not).
std::size_t infosBaseNombreBlocs(const TypeInfosBase& infos) {
  return static_cast<std::size_t>(std::count_if(infos.BlocsReglages.begin(), infos.BlocsReglages.end(),
                                                [](const auto& bloc) { return !bloc.second.empty(); }));
}

void infosBaseEcrireTout(TEcritureInfosBase& e, const TypeInfosBase& infos) {
  const std::size_t blocs = infosBaseNombreBlocs(infos);
  e.Entier(blocs == 0 ? TypeInfosBase::Forme : TypeInfosBase::FormeAvecBlocs);
  infosBaseTransferer(e, infos, true);
  // The record's size travels in 32 bits: the room left for the logo and the blocks.
  std::uint64_t reste = 0xFFFFFFFFu - std::min<std::uint64_t>(e.Octets.size(), 0xFFFFFFFFu);
  if (!EcrireLogo(e.Octets, infos.Logo, reste)) throw platform::EErreurFlux(MsgErreurEcritureFlux);
  if (blocs == 0) return;
  e.Entier(static_cast<std::uint32_t>(blocs));
  for (const auto& [proprietaire, bloc] : infos.BlocsReglages) {
    if (bloc.empty()) continue;
    const std::uint64_t besoin = 6 + static_cast<std::uint64_t>(bloc.size());
    if (reste < 4 + besoin) throw platform::EErreurFlux(MsgErreurEcritureFlux);
    reste -= besoin;
    e.Entier(proprietaire);
    e.BlocVariable(bloc, bloc.size());
  }
}

// The blocks of form 6: a count (at least 6 bytes a block), each owner once, each block
// within the bytes left and not empty.
void infosBaseLireBlocs(TLectureInfosBase& l, TypeInfosBase& lu) {
  const std::uint32_t n = l.Nombre(6);
  for (std::uint32_t i = 0; i < n && !l.Echec; ++i) {
    const auto proprietaire = l.Entier<std::uint16_t>();
    std::vector<std::uint8_t> bloc;
    l.BlocVariable(bloc, l.Restant());
    if (bloc.empty() || !lu.BlocsReglages.emplace(proprietaire, std::move(bloc)).second) l.Echec = true;
  }
}

// Reads what follows the form number of form 3, 4, 5 or 6.
void infosBaseLireTout(TLectureInfosBase& l, TypeInfosBase& lu, std::uint16_t forme) {
  infosBaseTransferer(l, lu, forme != TypeInfosBase::FormeSansAssouplissements);
  if (forme == TypeInfosBase::Forme || forme == TypeInfosBase::FormeAvecBlocs)
    (void)l.Logo(lu.Logo);  // a failure marks the read
  if (forme == TypeInfosBase::FormeAvecBlocs) infosBaseLireBlocs(l, lu);
}

std::uint32_t infosBaseTailleVide() {
  TEcritureInfosBase e;
  infosBaseEcrireTout(e, TypeInfosBase{});
  return static_cast<std::uint32_t>(e.Octets.size());
}

TNetBaseZoK* infosBaseDe(TNetFichier* fichier) { return dynamic_cast<TNetBaseZoK*>(fichier->GetBase()); }

}  // namespace

const std::uint32_t TypeInfosBase::TailleFlux = infosBaseTailleVide();

void EcrireInfosBase(platform::TFlux* flux, const TypeInfosBase& infos) {
  TEcritureInfosBase e;
  infosBaseEcrireTout(e, infos);
  TNetBaseZoK::EcrireExactement(flux, e.Octets.data(), static_cast<std::int64_t>(e.Octets.size()));
}

std::uint32_t TailleFluxInfosBase(const TypeInfosBase& infos) {
  TEcritureInfosBase e;
  infosBaseEcrireTout(e, infos);
  return static_cast<std::uint32_t>(e.Octets.size());
}

bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos) {
  const std::int64_t position = flux->Deplacer(0, platform::TOrigine::Courant);
  if (taille < 2 || position < 0 || static_cast<std::int64_t>(taille) > flux->Taille() - position) return false;
  std::vector<std::uint8_t> o(taille);
  if (flux->Lire(o.data(), taille) != static_cast<std::int64_t>(taille)) return false;
  TLectureInfosBase l(o.data(), o.size());
  const auto forme = l.Entier<std::uint16_t>();
  TypeInfosBase lu;
  if (forme == TypeInfosBase::FormeSimple) {
    if (taille != TypeInfosBase::TailleFluxSimple) return false;
    lu.JoursOuvres = l.Entier<std::uint8_t>();
    lu.PasParJour = l.Entier<std::uint16_t>();
    lu.MinutesParPas = l.Entier<std::uint16_t>();
    lu.OptionsCalcul = l.Entier<std::uint32_t>();
  } else if (forme == TypeInfosBase::FormeAvecBlocs || forme == TypeInfosBase::Forme ||
             forme == TypeInfosBase::FormeSansLogo ||
             forme == TypeInfosBase::FormeSansAssouplissements) {
    infosBaseLireTout(l, lu, forme);
  } else {
    return false;
  }
  if (l.Echec || l.Restant() != 0) return false;
  infos = std::move(lu);
  return true;
}

bool EcrireLogo(std::vector<std::uint8_t>& sortie, const std::vector<std::uint8_t>& logo, std::uint64_t& reste) {
  const std::uint64_t besoin = 4 + static_cast<std::uint64_t>(logo.size());
  if (reste < besoin || logo.size() > 0xFFFFFFFFu) return false;
  reste -= besoin;
  const auto longueur = static_cast<std::uint32_t>(logo.size());
  for (std::size_t i = 0; i < 4; ++i) sortie.push_back(static_cast<std::uint8_t>(longueur >> (8 * i)));
  sortie.insert(sortie.end(), logo.begin(), logo.end());
  return true;
}

bool LireLogo(const std::uint8_t*& p, std::uint64_t& reste, std::vector<std::uint8_t>& logo) {
  if (reste < 4) return false;
  std::uint32_t longueur = 0;
  for (std::size_t i = 0; i < 4; ++i) longueur |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  p += 4;
  reste -= 4;
  if (longueur == 0) return true;
  if (reste < longueur) return false;  // checked before anything is allocated
  logo.assign(p, p + longueur);
  p += longueur;
  reste -= longueur;
  return true;
}

TResultat* TNetControleBaseZoK::LireParametres(TNetFormatter* f, std::uint32_t taille) {
  TNetBaseZoK* base = infosBaseDe(this);
  TypeInfosBase lu;
  if (!LireInfosBase(f->GetFlux(), taille, lu))
    throw EExceptionLectureFichier(brevanor::Creer<TErreur>("Erreur de lecture des paramètres"));
  if (base != nullptr) base->Infos() = lu;
  return nullptr;
}

TResultat* TNetControleBaseZoK::EcrireParametres(TNetFormatter* f) {
  TNetBaseZoK* base = infosBaseDe(this);
  try {
    EcrireInfosBase(f->GetFlux(), base != nullptr ? base->Infos() : TypeInfosBase{});
  } catch (const EExceptionNet& e) {
    throw EExceptionEcritureFichier(e.GetResultat());
  }
  return nullptr;
}

void TInfosRollbackPreferencesZOK::Annuler(TNetBaseZoK* base) {
  if (base != nullptr) base->Infos() = Copie;
}

namespace {
TEtapesLectureInfosBase& etapesLectureInfosBase() {
  static TEtapesLectureInfosBase etapes;
  return etapes;
}
}  // namespace

void InstallerEtapesLectureInfosBase(const TEtapesLectureInfosBase& etapes) { etapesLectureInfosBase() = etapes; }
const TEtapesLectureInfosBase& EtapesLectureInfosBase() { return etapesLectureInfosBase(); }

}  // namespace brevanor
