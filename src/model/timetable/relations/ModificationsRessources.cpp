#include "model/timetable/relations/ModificationsRessources.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "containers/ArraysValeurs.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/DroitsOrdres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TMr = TypeModificationRessource;

// The lists of one stamp, kept per base in the context and emptied in place.
struct TModresListes {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  std::vector<TGenreRessourceEtNumero> DuCours;
  std::vector<std::uint32_t> Numeros;
  TPossede<TArrayOfNumero> Tableau;
};
// The record numbers last found for (kind, genre, resource), one a slot, 0 for none. A number
// is only a guess: it answers a search where the record of that number exists and holds that
// key, which the table's unique index on (kind, genre, resource) gives to no other record;
// anything else is searched in the index.
struct TModresConnus {
  static constexpr unsigned BitsSlot = 12;
  std::array<std::uint32_t, std::size_t{1} << BitsSlot> Numeros{};
  // The slot of the key: its bits mixed by a product, the slot's bits taken from the top.
  std::uint32_t& Slot(std::uint8_t genreModification, std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t cle = ressource * 64u + genre * 8u + genreModification;
    return Numeros[(cle * 2654435761u) >> (32 - BitsSlot)];
  }
};
struct TModresBrouillons {
  TModresListes Listes;
  TModresConnus Connus;
  bool Pris = false;
};
using TModresBrouillonsEtat = TEtatsParBase<TModresBrouillons>;
const char modresCleBrouillons = 0;

// The base's lists for the time of a stamp; a stamp made while another runs (a listener that
// stamps in turn) has lists of its own.
class TModresEmprunt {
 public:
  explicit TModresEmprunt(TNetBase* base) {
    if (base != nullptr && base->Contexte() != nullptr) {
      TModresBrouillons& b = TModresBrouillonsEtat::Obtenir(*base->Contexte(), &modresCleBrouillons, base->GetNumero());
      if (!b.Pris) {
        b.Pris = true;
        Brouillons = &b;
        Listes = &b.Listes;
      }
    }
    Listes->Ressources.clear();
    Listes->DuCours.clear();
    Listes->Numeros.clear();
  }
  ~TModresEmprunt() {
    if (Brouillons != nullptr) Brouillons->Pris = false;
  }
  TModresEmprunt(const TModresEmprunt&) = delete;
  TModresEmprunt& operator=(const TModresEmprunt&) = delete;
  TModresListes& operator*() const { return *Listes; }
  // The base's numbers found before; none for lists of their own.
  TModresConnus* Connus() const { return Brouillons != nullptr ? &Brouillons->Connus : nullptr; }

 private:
  TModresBrouillons* Brouillons = nullptr;
  TModresListes Propres;
  TModresListes* Listes = &Propres;
};

bool modresLire(TNetGenre* t, std::uint32_t numero, TMr& m) {
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &m);
}

// The record of (kind, genre, resource): the number found before where that record still holds
// that key, else the index's answer, kept when it names a record.
std::uint32_t modresChercher(TNetBase* base, TNetGenre* t, TModresConnus* connus,
                             std::uint8_t genreModification, std::uint8_t genre, std::uint32_t ressource) {
  if (connus == nullptr || t == nullptr) return ChercherModificationRessource(base, genreModification, genre, ressource);
  const std::uint8_t g = GenresRessourcesEx.Normaliser(genre);
  std::uint32_t& connu = connus->Slot(genreModification, g, ressource);
  if (connu != 0) {
    const auto* m = static_cast<const TMr*>(TypeQo::ArticleEnPlace(t->Curseur(), connu));
    if (m != nullptr && m->NumeroRessource == ressource && m->GenreRessource == g &&
        m->GenreModification == genreModification)
      return connu;
  }
  const std::uint32_t n = ChercherModificationRessource(base, genreModification, genre, ressource);
  if (n != 0) connu = n;
  return n;
}

// The record of each kind of the set for each resource, the missing ones made (in mode 1 they
// are only checked and left out); false on the first failure. With the numbers found before
// (the straight dating only), a record still found where it was is not searched again: a
// search gives the table's current record and buffer back as they were, and the dating makes
// each record current in turn, then gives the position back.
bool modresPreparer(TNetBase* base, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                    std::uint8_t genresModification, std::vector<std::uint32_t>& numeros,
                    TResultatParCode** resultat, std::uint8_t mode, TModresConnus* connus) {
  TNetGenre* t = connus != nullptr ? TableModificationRessource(base) : nullptr;
  for (const auto& [genre, ressource] : ressources)
    for (std::uint8_t k = 0; k < 8; ++k) {
      if ((genresModification & (1u << k)) == 0) continue;
      std::uint32_t n = modresChercher(base, t, connus, k, genre, ressource);
      if (n == 0) {
        TResultatParCode* r = nullptr;
        if (!CreerModificationRessource(base, genre, ressource, k, {}, &r, mode)) {
          if (resultat != nullptr) *resultat = r;
          else Liberer(r);
          return false;
        }
        Liberer(r);
        n = modresChercher(base, t, connus, k, genre, ressource);
      }
      if (n != 0) numeros.push_back(n);
    }
  return true;
}

// The record of each kind of the set for each resource, all found (none made); false at the
// first missing one.
bool modresTrouver(TNetBase* base, TNetGenre* t, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                   std::uint8_t genresModification, std::vector<std::uint32_t>& numeros, TModresConnus* connus) {
  for (const auto& [genre, ressource] : ressources)
    for (std::uint8_t k = 0; k < 8; ++k) {
      if ((genresModification & (1u << k)) == 0) continue;
      const std::uint32_t n = modresChercher(base, t, connus, k, genre, ressource);
      if (n == 0) return false;
      numeros.push_back(n);
    }
  return true;
}

// The dating order would run here, in place, with no check of rights, inside the stamp's
// transaction (its nested ones only hand their writes to it): the base is local or
// its orders go to the default interlocutor that runs them in place; it is not opened for
// consultation (outside a load's conversion); and the order is not sent on its own where a
// rights check is installed. Only then may the records be dated straight. The stamp's
// transaction aside: a base of transactions, whose stamp opens one.
bool modresDatationPossible(TNetBase* base, std::uint8_t mode) {
  if (mode != 0 || dynamic_cast<TNetBaseZoK*>(base) == nullptr) return false;
  if (!base->EstLocale()) {
    auto* i = dynamic_cast<TInterlocuteurReseau*>(TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut());
    if (i == nullptr || i->GetComportement() != &TComportementLocal::ClasseStatique()) return false;
  }
  if (base->GetModeOuverture() == GOF_LectureSeule && !base->ConversionChargementEnCours()) return false;
  return base->EnPorteeSysteme() || base->GetModificationsEnCours() || base->Contexte() == nullptr ||
         ControleDroitsOrdres(*base->Contexte()) == nullptr;
}
bool modresDatationEnPlace(TNetBase* base, std::uint8_t mode) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr && zok->GetTransactionCourante() != nullptr && modresDatationPossible(base, mode);
}

// The stamp's transaction, opened before the dating's first write: a dating that writes
// nothing opens none. The records left as they were before it opened mark the base modified
// inside it, as their writes would have.
class TModresTransactionDifferee {
 public:
  explicit TModresTransactionDifferee(TNetBaseZoK* base) : Base(base) {}
  bool Ouverte() const { return Transaction.has_value(); }
  void Ouvrir(bool marquer) {
    if (Transaction) return;
    Transaction.emplace(Base->DebuterTransaction(false));
    if (marquer) Base->OuvrirSession();
  }
  TTransactionGardee& operator*() { return *Transaction; }

 private:
  TNetBaseZoK* Base;
  std::optional<TTransactionGardee> Transaction;
};

// What the dating order does on each record, written straight inside the stamp's transaction:
// in one batch of modifications, each record in turn made current, the weeks of the set dated
// now (read at each record), written back, the table's position kept. A record that already
// holds that date on every week of the set, byte for byte, would be written with the bytes it
// holds: it is left as it is, the base marked modified as its write would have. False on the
// first failure, with what was written left for the stamp's rollback. With a transaction to
// open, it is opened before the first write (its failure to open goes on, once the batch is
// ended and the position given back).
bool modresDaterEnPlace(TNetBase* base, TNetGenre* t, const std::vector<std::uint32_t>& numeros,
                        const TypeDomaineHebdomadaire& semaines, TModresTransactionDifferee* differee = nullptr) {
  if (numeros.empty()) return true;
  void* qo = t != nullptr ? t->Curseur() : nullptr;
  if (qo == nullptr) return false;
  const TypeDomaineHebdomadaire domaine = TMethodesDomaine::DepuisInt64(TMethodesDomaine::VersInt64(semaines));
  // The offsets of the dates of the weeks of the set, the same for every record.
  constexpr std::size_t decalage = offsetof(TMr, Dates);
  std::array<std::uint16_t, DerniereSemaineAnnee - PremiereSemaineAnnee + 1> datees{};
  std::size_t nombreDatees = 0;
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (domaine.Contient(s)) datees[nombreDatees++] = static_cast<std::uint16_t>(decalage + 8 * (s - 1));
  const bool lot = base->DebuterModifications();
  bool ok = true, laisses = false;
  std::exception_ptr echecOuverture;
  try {
    // The position is kept once for all the records: each is reached by its number, and the
    // position kept is given back after the last, as it was after each.
    TypeQo::EmpilerPosition(qo);
    for (std::uint32_t n : numeros) {
      ok = n != 0 && TypeQo::AllerA(qo, n);
      if (ok) {
        std::uint8_t* article = t->Article();
        const double date = base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0.0;
        std::size_t i = 0;
        while (i < nombreDatees && std::memcmp(article + datees[i], &date, 8) == 0) ++i;
        if (i == nombreDatees) {
          if (differee == nullptr || differee->Ouverte())
            base->OuvrirSession();
          else
            laisses = true;
        } else {
          if (differee != nullptr && !differee->Ouverte()) {
            try {
              differee->Ouvrir(laisses);
            } catch (...) {
              echecOuverture = std::current_exception();
              (void)TypeQo::DepilerPosition(qo);
              throw;
            }
          }
          for (; i < nombreDatees; ++i) std::memcpy(article + datees[i], &date, 8);
          if (TErreur* e = t->ModifierArticleCourant()) {
            Liberer(e);
            ok = false;
          }
        }
      }
      if (!ok) break;
    }
    (void)TypeQo::DepilerPosition(qo);
  } catch (...) {
    ok = false;
  }
  // Nothing written, every record as it was: the mark their writes would have left (none
  // after a failure, which the stamp's rollback would have taken back).
  if (ok && laisses && differee != nullptr && !differee->Ouverte()) base->OuvrirSession();
  if (lot) base->TerminerModifications();
  if (echecOuverture) std::rethrow_exception(echecOuverture);
  return ok;
}

// One order dates the weeks of every record given (the array of the lists holds them).
bool modresDater(TNetBase* base, const std::vector<std::uint32_t>& numeros, const TypeDomaineHebdomadaire& semaines,
                 TResultatParCode** resultat, std::uint8_t mode, TModresListes& listes) {
  if (numeros.empty()) return true;
  TNetGenre* t = TableModificationRessource(base);
  if (listes.Tableau == nullptr) listes.Tableau.reset(Creer<TArrayOfNumero>());
  TArrayOfNumero* tableau = listes.Tableau.get();
  ViderTableauEnPlace(*tableau);
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreModificationRessource,
                                     "TOrdreModifierDatesModificationTableauModificationsRessource", t, mode, tableau)
                   : nullptr;
  if (o == nullptr) return false;
  o->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
  TResultatParCode* r = nullptr;
  const bool ok = ExecuterOrdreGenre(o, &r);
  if (resultat != nullptr) *resultat = r;
  else Liberer(r);
  return ok;
}

bool modresMarquer(TNetBase* base, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                   std::uint8_t genresModification, const TypeDomaineHebdomadaire& semaines,
                   TResultatParCode** resultat, std::uint8_t mode, TModresListes& listes,
                   TModresConnus* connus) {
  if (resultat != nullptr) *resultat = nullptr;
  if (TableModificationRessource(base) == nullptr) return false;
  if (ressources.empty() || genresModification == 0) return true;
  std::vector<std::uint32_t>& numeros = listes.Numeros;
  // Dated straight where the order would run in place unchecked; should that fail, the
  // stamp's transaction undoes what it wrote and the stamp runs again through the orders,
  // which answer the failure.
  bool enPlace = true, redater = false;
  const auto travail = [&] {
    const bool direct = enPlace && modresDatationEnPlace(base, mode);
    numeros.clear();
    if (!modresPreparer(base, ressources, genresModification, numeros, resultat, mode, direct ? connus : nullptr))
      return false;
    if (!direct) return modresDater(base, numeros, semaines, resultat, mode, listes);
    redater = !modresDaterEnPlace(base, TableModificationRessource(base), numeros, semaines);
    return !redater;
  };
  // The work held by one reference: its function object keeps it without allocating.
  const auto essayer = [&travail] { return travail(); };
  // Every record already made: found before any transaction, then dated straight, the stamp's
  // transaction opened at the first write; none where every record already holds the date.
  // A search writes nothing and gives the table back as it was.
  if (connus != nullptr && modresDatationPossible(base, mode)) {
    TNetGenre* t = TableModificationRessource(base);
    numeros.clear();
    if (modresTrouver(base, t, ressources, genresModification, numeros, connus)) {
      TModresTransactionDifferee transaction(dynamic_cast<TNetBaseZoK*>(base));
      const bool date = modresDaterEnPlace(base, t, numeros, semaines, &transaction);
      if (date && !transaction.Ouverte()) return true;
      if (date) {
        if (TErreur* erreur = (*transaction).Valider()) {
          erreur->Free();
          return false;
        }
        return true;
      }
      if (transaction.Ouverte()) (*transaction).Annuler();
      enPlace = false;
      return EssayerDansTransaction(base, essayer);
    }
  }
  if (EssayerDansTransaction(base, essayer)) return true;
  if (!redater) return false;
  enPlace = false;
  return EssayerDansTransaction(base, essayer);
}

// The listener of a base's week-by-week timetable: the resources of the courses it hears of
// get kind 1 on the weeks (a course alone: its own weeks). Counted: freed at its last reference.
class TAbonneModificationsRessources final : public IAbonneEmploiDuTempsParSemaine {
 public:
  TAbonneModificationsRessources(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(&contexte), NumeroBase(numeroBase) {}
  std::int32_t QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  std::int32_t _AddRef() override { return ++References; }
  std::int32_t _Release() override {
    const std::int32_t n = --References;
    if (n == 0) delete this;
    return n;
  }
  void SubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    Marquer(cours, semaines);
  }
  void CoursNormalModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    Marquer(cours, semaines);
  }
  void CoursRemplace(std::uint32_t, std::uint32_t nouveau) override {
    TNetBase* base = Contexte->BaseExistante(NumeroBase);
    TypeCours c;
    if (base != nullptr && TCours::Lire(base, nouveau, c)) Marquer(nouveau, c.DomaineCours);
  }
  void ToutActualiser() override {}

 private:
  void Marquer(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    TNetBase* base = Contexte->BaseExistante(NumeroBase);
    if (base == nullptr) return;
    TResultatParCode* r = nullptr;
    // A refused stamp leaves the dates as they were; the change heard of stands.
    (void)MarquerModificationRessourcesCours(base, cours, ModificationsActualise, semaines, &r);
    Liberer(r);
  }
  TContexteApplication* Contexte;  // not owned
  std::int32_t NumeroBase;
  std::atomic<std::int32_t> References{0};
};

using TModificationsRessourcesEtat = TEtatsParBase<TRef<IAbonneEmploiDuTempsParSemaine>>;
const char modificationsRessourcesCle = 0;

}  // namespace

bool ChercherModificationRessourceCourante(TNetBase* base, std::uint8_t genreModification, std::uint8_t genre,
                                           std::uint32_t ressource) {
  const std::uint32_t n = ChercherModificationRessource(base, genreModification, genre, ressource);
  TNetGenre* t = TableModificationRessource(base);
  return t != nullptr && n != 0 && t->AllerA(n);
}

bool PourChaqueModificationDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                       const std::function<bool(std::uint32_t)>& visiteur) {
  for (std::uint32_t n : ModificationsDeRessource(base, genre, ressource))
    if (visiteur(n)) return true;
  return false;
}

std::vector<std::uint32_t> ModificationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = TableModificationRessource(base);
  if (t == nullptr) return numeros;
  genre = GenresRessourcesEx.Normaliser(genre);
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    TMr m;
    if (modresLire(t, n, m) && m.GenreRessource == genre && m.NumeroRessource == ressource) numeros.push_back(n);
  }
  return numeros;
}

std::string GenreModificationTexte(std::uint32_t genreModification) {
  switch (genreModification) {
    case GenreModificationZok: return "Zok";
    case GenreModificationZokActualise: return "Zok actualisé";
    default: return {};
  }
}

std::string GenreRessourceModificationTexte(TNetBase* base) {
  TNetGenre* t = TableModificationRessource(base);
  if (t == nullptr || TypeQo::ArticleCourant(t->Curseur()) == 0) return {};
  TMr m;
  std::memcpy(&m, t->Article(), sizeof m);
  return GenresRessourcesEx.Libelle(m.GenreRessource);
}

std::size_t TailleModificationsRessource(std::size_t nombre) { return nombre * GenreModificationRessource.TailleReseau; }

std::string DecrireModificationRessource(TNetBase* base, std::uint32_t numero, std::uint32_t champs,
                                         std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                                         bool parIdent) {
  TNetGenre* t = TableModificationRessource(base);
  return t != nullptr ? DecrireArticle(t, numero, champs, suffixe, retrait, profondeur, parIdent) : std::string();
}

bool MarquerRessourceModifiee(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                              std::uint8_t genresModification, const TypeDomaineHebdomadaire& semaines,
                              TResultatParCode** resultat, std::uint8_t mode) {
  TModresEmprunt listes(base);
  (*listes).Ressources.emplace_back(GenresRessourcesEx.Normaliser(genre), ressource);
  return modresMarquer(base, (*listes).Ressources, genresModification, semaines, resultat, mode, *listes,
                       listes.Connus());
}

bool MarquerModificationRessourcesCours(TNetBase* base, std::uint32_t cours, std::uint8_t genresModification,
                                        const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  TModresEmprunt listes(base);
  auto& ressources = (*listes).Ressources;
  std::vector<TGenreRessourceEtNumero>& duCours = (*listes).DuCours;
  TRelationCoursRessource::AjouterRessourcesDuCoursSurDomaine(base, cours, semaines, duCours);
  // Each resource once, where it first comes.
  for (const auto& [genre, r] : duCours)
    if (r != 0 && std::find(ressources.begin(), ressources.end(), std::make_pair(genre, r)) == ressources.end())
      ressources.emplace_back(genre, r);
  return modresMarquer(base, ressources, genresModification, semaines, resultat, mode, *listes, listes.Connus());
}

bool SupprimerModificationRessource(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreModificationRessource, base, "TOrdreSupprimerModificationRessource",
                                 NumeroCourantGenre(GenreModificationRessource, base), resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierDatesModificationsRessource(TNetBase* base, const std::vector<std::uint32_t>& marques,
                                         const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TModresEmprunt listes(base);
  return TableModificationRessource(base) != nullptr && modresDater(base, marques, semaines, resultat, mode, *listes);
}

bool MarquerModificationRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                  std::uint8_t genresModification, std::vector<std::uint32_t>* marques,
                                  const TypeDomaineHebdomadaire& semaines) {
  if (TableModificationRessource(base) == nullptr) return false;
  TPositionGardee position(TableModificationRessource(base));
  std::vector<std::uint32_t> propres;
  std::vector<std::uint32_t>& tableau = marques != nullptr ? *marques : propres;
  bool resultat = true;
  for (std::uint8_t k = 0; k < 8; ++k) {
    if ((genresModification & (1u << k)) == 0) continue;
    const std::uint32_t n = ChercherModificationRessource(base, k, genre, ressource);
    if (n != 0) {
      tableau.push_back(n);
      continue;
    }
    TResultatParCode* r = nullptr;
    resultat = CreerModificationRessource(base, genre, ressource, k, semaines, &r) && resultat;
    Liberer(r);
  }
  // A refused stamp is a failure too.
  if (marques == nullptr && !propres.empty())
    resultat = ModifierDatesModificationsRessource(base, propres, semaines) && resultat;
  return resultat;
}

bool MarquerModificationRessourcesDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genresModification,
                                          const TypeDomaineHebdomadaire& semaines) {
  if (TableModificationRessource(base) == nullptr) return false;
  std::vector<std::uint32_t> marques;
  bool resultat = true;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursSurDomaine(base, cours, semaines)) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (!TRelationCoursRessource::GetRessource(base, relation, genre, ressource)) continue;
    genre &= 0x7F;
    if (genre < 1 || genre > 4) genre = 0;
    resultat = MarquerModificationRessource(base, genre, ressource, genresModification, &marques, semaines) && resultat;
  }
  if (!marques.empty()) resultat = ModifierDatesModificationsRessource(base, marques, semaines) && resultat;
  return resultat;
}

TResultat* FusionnerModificationRessource(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || parametres == nullptr || parametres->BaseSource == nullptr || table->Curseur() == nullptr)
    return nullptr;
  TMr m;
  std::memcpy(&m, source, sizeof m);
  m.Position = 0;
  m.Ident = 0;
  m.GenreRessource = GenresRessourcesEx.Normaliser(m.GenreRessource);
  TNetGenre* ressources = GenresRessourcesEx.Table(parametres->BaseSource, m.GenreRessource);
  if (ressources == nullptr || !parametres->Correspondances.EstCreee() ||
      !parametres->Correspondances.TraduireNumeroFusion(m.NumeroRessource, ressources))
    return nullptr;  // the resource was not merged: nor is its record
  std::uint32_t cible = ChercherModificationRessource(base, m.GenreModification, m.GenreRessource, m.NumeroRessource);
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    if (!CreerModificationRessourceSurModele(base, m, &r)) return r;
    Liberer(r);
    cible = ChercherModificationRessource(base, m.GenreModification, m.GenreRessource, m.NumeroRessource);
  }
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (cible != 0 && depuis != nullptr)
    (void)parametres->Correspondances.AjouterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

void AbonnerModificationsRessources(TContexteApplication& contexte, std::int32_t numeroBase) {
  TRef<IAbonneEmploiDuTempsParSemaine>& abonne =
      TModificationsRessourcesEtat::Obtenir(contexte, &modificationsRessourcesCle, numeroBase);
  if (!abonne) abonne = TRef<IAbonneEmploiDuTempsParSemaine>(new TAbonneModificationsRessources(contexte, numeroBase));
  (void)TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).AjouterAbonne(abonne.Get());
}

void ApresDeclarationModificationsRessources(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return;
  if (base->Contexte()->BaseExistante(base->GetNumero()) != base) return;
  AbonnerModificationsRessources(*base->Contexte(), base->GetNumero());
}

}  // namespace brevanor
