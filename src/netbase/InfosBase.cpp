#include "netbase/InfosBase.h"

#include "netbase/FormatBase.h"
#include "platform/Flux.h"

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

 private:
  const std::uint8_t* P;
  std::size_t Reste;
};

void infosBaseEcrireTout(TEcritureInfosBase& e, const TypeInfosBase& infos) {
  e.Entier(TypeInfosBase::Forme);
  e.Entier(infos.JoursOuvres);
  e.Entier(infos.PasParJour);
  e.Entier(infos.MinutesParPas);
  e.Entier(infos.OptionsCalcul);
  for (const auto& demi : infos.DemiJoursLibres) e.Bloc(demi);
  e.Bloc(infos.JoursDemiPension);
  e.Bloc(infos.FrequencesActives);
  for (const auto& couleurs : infos.CouleursFrequences)
    for (std::int32_t c : couleurs) e.Entier(c);
  for (const auto& d : infos.DomainesFrequences) e.Bloc(d.Octets);
  for (std::int32_t o : infos.OptionsCalculs) e.Entier(o);
  e.Bloc(infos.Booleens);
  for (std::int32_t v : infos.Entiers) e.Entier(v);
  for (std::uint32_t v : infos.Cardinaux) e.Entier(v);
  for (double v : infos.DatesHeures) e.Reel(v);
  for (double v : infos.Durees) e.Reel(v);
  for (const auto& t : infos.Textes) e.Texte(t);
  for (const auto& t : infos.LibellesExtraction) e.Texte(t);
  for (const auto& ens : infos.Ensembles) e.Bloc(ens);
  e.Entier(static_cast<std::uint32_t>(infos.Sequences.size()));
  for (const auto& s : infos.Sequences) {
    e.Texte(s.Libelle);
    e.Bloc(s.Affichage);
  }
  for (const auto& libelles : infos.LibellesHoraires) {
    e.Entier(static_cast<std::uint32_t>(libelles.size()));
    for (const auto& l : libelles) {
      e.Texte(l.Libelle);
      e.Reel(l.Heure);
      e.Bloc(l.Affichage);
    }
  }
  for (const auto& dates : infos.JoursFermeture) {
    e.Entier(static_cast<std::uint32_t>(dates.size()));
    for (double d : dates) e.Reel(d);
  }
  e.Bloc(infos.DemiPension);
  e.Bloc(infos.InfosLogo);
  e.Bloc(infos.ParametresSite);
  e.Bloc(infos.InfoPoids);
  e.Bloc(infos.InfosGestionEleves);
  e.Bloc(infos.NommageParties);
  e.Bloc(infos.PreferencesPrev);
  e.Bloc(infos.BornesOptionsMultiCalcul);
  e.Entier(infos.CritereOptionsMultiCalcul);
  e.Bloc(infos.InterClasse);
}

// Reads what follows the form number of form 3.
void infosBaseLireTout(TLectureInfosBase& l, TypeInfosBase& lu) {
  lu.JoursOuvres = l.Entier<std::uint8_t>();
  lu.PasParJour = l.Entier<std::uint16_t>();
  lu.MinutesParPas = l.Entier<std::uint16_t>();
  lu.OptionsCalcul = l.Entier<std::uint32_t>();
  for (auto& demi : lu.DemiJoursLibres) l.Bloc(demi);
  l.Bloc(lu.JoursDemiPension);
  l.Bloc(lu.FrequencesActives);
  for (auto& couleurs : lu.CouleursFrequences)
    for (std::int32_t& c : couleurs) c = l.Entier<std::int32_t>();
  for (auto& d : lu.DomainesFrequences) l.Bloc(d.Octets);
  for (std::int32_t& o : lu.OptionsCalculs) o = l.Entier<std::int32_t>();
  l.Bloc(lu.Booleens);
  for (std::int32_t& v : lu.Entiers) v = l.Entier<std::int32_t>();
  for (std::uint32_t& v : lu.Cardinaux) v = l.Entier<std::uint32_t>();
  for (double& v : lu.DatesHeures) v = l.Reel();
  for (double& v : lu.Durees) v = l.Reel();
  for (auto& t : lu.Textes) t = l.Texte();
  for (auto& t : lu.LibellesExtraction) t = l.Texte();
  for (auto& ens : lu.Ensembles) l.Bloc(ens);
  lu.Sequences.resize(l.Nombre(4 + 2));
  for (auto& s : lu.Sequences) {
    s.Libelle = l.Texte();
    l.Bloc(s.Affichage);
  }
  for (auto& libelles : lu.LibellesHoraires) {
    libelles.resize(l.Nombre(4 + 8 + 2));
    for (auto& h : libelles) {
      h.Libelle = l.Texte();
      h.Heure = l.Reel();
      l.Bloc(h.Affichage);
    }
  }
  for (auto& dates : lu.JoursFermeture) {
    dates.resize(l.Nombre(8));
    for (double& d : dates) d = l.Reel();
  }
  l.Bloc(lu.DemiPension);
  l.Bloc(lu.InfosLogo);
  l.Bloc(lu.ParametresSite);
  l.Bloc(lu.InfoPoids);
  l.Bloc(lu.InfosGestionEleves);
  l.Bloc(lu.NommageParties);
  l.Bloc(lu.PreferencesPrev);
  l.Bloc(lu.BornesOptionsMultiCalcul);
  lu.CritereOptionsMultiCalcul = l.Entier<std::int32_t>();
  l.Bloc(lu.InterClasse);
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
  } else if (forme == TypeInfosBase::Forme) {
    infosBaseLireTout(l, lu);
  } else {
    return false;
  }
  if (l.Echec || l.Restant() != 0) return false;
  infos = std::move(lu);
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

}  // namespace brevanor
