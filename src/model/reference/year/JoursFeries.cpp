#include "model/reference/year/JoursFeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TJf = TypeJourFerie;

enum : std::uint8_t { ferieIdent = 1, ferieDebut = 2, ferieFin = 3 };

constexpr std::array ferieChamps{
    ChampEntier("Position", offsetof(TJf, Position), SansReseau),  // the table's, never stored
    ChampEntier("Ident", offsetof(TJf, Ident), 0),                 // 4 bytes after it neither written nor read
    ChampReel("DateDebut", offsetof(TJf, DateDebut), 8),
    ChampReel("DateFin", offsetof(TJf, DateFin), 16),
};
constexpr std::array<std::uint8_t, 1> ferieCle{ferieDebut};
constexpr std::array ferieIndex{TIndexGenre{3, ferieCle, true}};
// A date of a dump in the user's short date format; a stored value that is no date of the
// calendar (not finite, beyond year 9999) as its number.
std::string ferieDateCourte(double date) {
  if (!std::isfinite(date) || date < -693593 || date > 2958465) return std::to_string(date);
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(date));
}
constexpr std::array ferieDump{
    TElementDump{"DateDebut = '%s';", ferieDebut, nullptr, {}, &ferieDateCourte},
    TElementDump{"DateFin = '%s';", ferieFin, nullptr, {}, &ferieDateCourte},
};
constexpr std::array<std::uint8_t, 2> ferieCreation{ferieDebut, ferieFin};
constexpr std::array ferieDates{TProprieteDeclaree{"DateDebut", "Double", tkFloat, nullptr, true, -1},
                                TProprieteDeclaree{"DateFin", "Double", tkFloat, nullptr, true, -1}};
constexpr std::array ferieValeursDates{TProprieteDeclaree{"ValeurDateDebut", "Double", tkFloat, nullptr, true, -1},
                                       TProprieteDeclaree{"ValeurDateFin", "Double", tkFloat, nullptr, true, -1}};

bool ferieDatesValides(double debut, double fin) {
  return std::isfinite(debut) && std::isfinite(fin) && !(fin < debut);
}

// Dates not finite or an end before the start: 5 at a creation, 4 (the record) at a change.
std::uint32_t ferieControle(TOrdreDBReseauModal* ordre, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* a = static_cast<const TJf*>(article);
  if (ferieDatesValides(a->DateDebut, a->DateFin)) return 0;
  if (dynamic_cast<TOrdreDBReseauCreation*>(ordre) != nullptr) return 5;
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre)) element = u->GetNumeroCible();
  return 4;
}

TNetGenre* ferieTableOuErreur(TOrdreDBReseauModal* o, std::uint32_t code, std::uint32_t element) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(code, element);
  return t;
}

TOrdreDBReseauModal* ferieOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                                TArrayOfNumero* tableau = nullptr) {
  return table != nullptr ? CreerOrdreGenre(GenreJourFerie, classe, table, mode, tableau) : nullptr;
}

TOrdreGenreCreation* ferieOrdreSurModele(TNetQo* table, const TJf& modele, std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(ferieOrdre(table, "TOrdreCreerJourFerieSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

// Nested steps of an order, run in place with its mode: a refusal raises and ends the order.
void ferieSupprimer(TOrdreDBReseauModal* o, std::uint32_t n) {
  auto* s = static_cast<TOrdreDBReseauUnitaire*>(ferieOrdre(o->Table(), "TOrdreSupprimerJourFerie", o->GetMode()));
  s->SetBooleen(0, false);
  s->ExecuterEnLocalSur(n);
}

void ferieModifier(TOrdreDBReseauModal* o, std::uint32_t n, double debut, double fin) {
  auto* m = static_cast<TOrdreDBReseauUnitaire*>(ferieOrdre(o->Table(), "TOrdreModifierDatesJourFerie", o->GetMode()));
  m->SetReel(0, debut);
  m->SetReel(1, fin);
  m->ExecuterEnLocalSur(n);
}

std::vector<std::pair<std::uint32_t, TJf>> ferieListe(TNetGenre* t) {
  std::vector<std::pair<std::uint32_t, TJf>> liste;
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TJf a;
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 3);
    (void)TypeQo::LireALaPosition(t->Curseur(), 3, p, &a);
    liste.emplace_back(n, a);
  }
  return liste;
}

// A holiday from (start, end), merged with every holiday it overlaps or touches: the last
// holiday starting before the day after the end, when it meets the new one, takes the
// earlier start and the later end, and absorbs the holidays before it that meet the
// growing stretch (each one's start kept when earlier). Otherwise a new record.
TResultat* ferieCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  double debut = o->GetReel(0), fin = o->GetReel(1);
  std::uint32_t garde = 0;
  bool nouveau = false;
  TResultat* r = o->TraiterForme(ModuleJourFerie, 5, NumeroAucun, [&] {
    o->ControlerConversion();
    TNetGenre* t = ferieTableOuErreur(o, 5, NumeroAucun);
    if (!ferieDatesValides(debut, fin)) LeverErreurParCode(5, NumeroAucun);
    const auto liste = ferieListe(t);
    std::ptrdiff_t h = -1;
    for (std::size_t i = 0; i < liste.size(); ++i)
      if (liste[i].second.DateDebut < fin + 1) h = static_cast<std::ptrdiff_t>(i);
    if (h < 0 || debut > liste[static_cast<std::size_t>(h)].second.DateFin + 1) {
      nouveau = true;
      return;
    }
    const auto& [numero, jour] = liste[static_cast<std::size_t>(h)];
    debut = std::min(debut, jour.DateDebut);
    fin = std::max(fin, jour.DateFin);
    for (std::ptrdiff_t j = h - 1; j >= 0 && debut <= liste[static_cast<std::size_t>(j)].second.DateFin + 1; --j) {
      debut = std::min(debut, liste[static_cast<std::size_t>(j)].second.DateDebut);
      ferieSupprimer(o, liste[static_cast<std::size_t>(j)].first);
    }
    ferieModifier(o, numero, debut, fin);
    garde = numero;
  });
  if (r != nullptr || !nouveau) {
    if (r == nullptr) c->SetNumeroCree(garde);
    return r;
  }
  TJf modele = InitialiserJourFerie();
  modele.DateDebut = debut;
  modele.DateFin = fin;
  TPossede<TOrdreGenreCreation> ordre(ferieOrdreSurModele(o->Table(), modele, o->GetMode()));
  TResultat* cree = ordre->Executer();
  if (cree == nullptr || !cree->EstErreur()) c->SetNumeroCree(ordre->GetNumeroCree());
  return cree;
}

// New dates for the target: finite, the end not before the start (4), no other holiday
// starting on the new start (37).
TResultat* ferieModifierDates(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModuleJourFerie, 4, n, [&] {
    TNetGenre* t = ferieTableOuErreur(o, 3, n);
    o->AllerAExistant(n);
    TJf a;
    std::memcpy(&a, t->Article(), sizeof a);
    a.DateDebut = o->GetReel(0);
    a.DateFin = o->GetReel(1);
    if (!ferieDatesValides(a.DateDebut, a.DateFin)) LeverErreurParCode(4, n);
    if (const std::uint32_t autre = t->ChercherCle(3, &a); autre != 0 && autre != n) LeverErreurParCode(37, autre);
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &a, sizeof a);
    o->EcrireModification(n);
  });
}

// The target fitted into the school year [premier, dernier]: deleted when outside it, else
// cut to it at either end.
TResultat* ferieSurAnneeScolaire(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const double premier = o->GetReel(0), dernier = o->GetReel(1);
  return o->TraiterForme(ModuleJourFerie, 4, n, [&] {
    TNetGenre* t = ferieTableOuErreur(o, 3, n);
    o->AllerAExistant(n);
    TJf a;
    std::memcpy(&a, t->Article(), sizeof a);
    if (!ferieDatesValides(premier, dernier)) LeverErreurParCode(4, n);
    if (premier > a.DateFin || dernier < a.DateDebut) {
      ferieSupprimer(o, n);
      return;
    }
    const double debut = std::max(a.DateDebut, premier), fin = std::min(a.DateFin, dernier);
    if (debut != a.DateDebut || fin != a.DateFin) ferieModifier(o, n, debut, fin);
  });
}

// The checks of the records: both dates within the school year's 365 days, the start not
// after the end, no week-by-week arrangement under the holiday (removed first when correcting).
const TJf& ferieDe(const void* article) { return *static_cast<const TJf*>(article); }
bool ferieDebutCorrect(TNetGenre* t, const void* a) { return JourFerieDebutDansAnnee(t->GetBase(), ferieDe(a)); }
bool ferieFinCorrecte(TNetGenre* t, const void* a) { return JourFerieFinDansAnnee(t->GetBase(), ferieDe(a)); }
bool ferieOrdonne(TNetGenre*, const void* a) { return !(ferieDe(a).DateDebut > ferieDe(a).DateFin); }
bool ferieSansAmenagements(TNetGenre* t, const void* a) { return JourFerieSansAmenagements(t->GetBase(), ferieDe(a)); }
void ferieRetirerAmenagements(TNetGenre* t, std::uint32_t numero) {
  if (!t->AllerA(numero)) return;
  TJf a;
  std::memcpy(&a, t->Article(), sizeof a);
  SupprimerAmenagementsSousJourFerie(t->GetBase(), a);
}

constexpr std::array ferieVerificateurs{
    TVerificateurGenre{ferieDebut, nullptr, "TOrdreSupprimerJourFerie", true, &ferieDebutCorrect,
                       "DateDebut incorrect pour le JourFerie "},
    TVerificateurGenre{ferieFin, nullptr, "TOrdreSupprimerJourFerie", true, &ferieFinCorrecte,
                       "DateFin incorrect pour le JourFerie "},
    TVerificateurGenre{ferieDebut, nullptr, "TOrdreSupprimerJourFerie", true, &ferieOrdonne,
                       "DateDebut > DateFin incorrect pour le JourFerie "},
    TVerificateurGenre{ferieDebut, nullptr, nullptr, true, &ferieSansAmenagements,
                       "Amenagements à la semaine sous le jour férié ", &ferieRetirerAmenagements},
};


// A holiday of another base: the holiday starting on the same day, or else a copy of its
// dates. A merge of kind 1 leaves the holidays alone.
TResultat* ferieFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  if (table->Curseur() == nullptr || (parametres != nullptr && parametres->Genre == 1)) return nullptr;
  TJf modele = *static_cast<const TJf*>(source);
  modele.Position = 0;
  modele.Ident = 0;
  if (ExisteJourFerieDebutantLe(table->GetBase(), modele.DateDebut)) return nullptr;
  TPossede<TOrdreGenreCreation> o(ferieOrdreSurModele(table, modele, 0));
  return o != nullptr ? o->Executer() : nullptr;
}

// Once every holiday of the other base is in: holidays that follow each other are joined.
TResultat* ferieApresFusion(TNetGenre* table, TNetParametresFusion* parametres) {
  if (parametres != nullptr && parametres->Genre == 1) return nullptr;
  TResultatParCode* r = nullptr;
  (void)RegrouperLesJoursFeries(table->GetBase(), &r, 0);
  return r;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> ferieC{ferieChamps};
constinit const TClasseOrdreGenre ferieOrdres[] = {
    {"TOrdreCreerJoursFeriesParDefaut", &GenreJourFerie, ferieC, F::ParDefaut},
    {"TOrdreCreerJourFerieSurModele", &GenreJourFerie, ferieC, F::CreerSurModele},
    {"TOrdreCreerJourFerie", &GenreJourFerie, ferieC, F::Creer, -1, nullptr, nullptr, ferieCreation, &ferieCreer},
    {"TOrdreSupprimerJourFerie", &GenreJourFerie, ferieC, F::Supprimer},
    {"TOrdreSupprimerTableauDeJoursFeries", &GenreJourFerie, ferieC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerJourFerie"},
    {"TOrdreSupprimerTousLesJoursFeries", &GenreJourFerie, ferieC, F::SupprimerTout},
    {"TOrdreModifierDatesJourFerie", &GenreJourFerie, ferieC, F::Unitaire, -1, nullptr, nullptr, {},
     &ferieModifierDates, ferieDates},
    {"TOrdreTtFerieCourantSurModificationAnneeScolaireEnCours", &GenreJourFerie, ferieC, F::Unitaire, -1, nullptr,
     nullptr, {}, &ferieSurAnneeScolaire, ferieValeursDates},
    {"TOrdreTableauJourFerieSurModificationAnneeScolaireEnCours", &GenreJourFerie, ferieC, F::Tableau, -1, nullptr,
     "TOrdreTtFerieCourantSurModificationAnneeScolaireEnCours", {}, nullptr, ferieDates},
};

}  // namespace

BV_DEFINIR_CLASSE(TOrdreRegrouperLesJoursFeries, TOrdreDBReseauModal)

constinit const TGenreTable GenreJourFerie{
    .Nom = "JOURFERIE",
    .ClasseTable = "TNetJourFerie",
    .Module = ModuleJourFerie,
    .TailleMemoire = sizeof(TJf),
    .TailleReseau = 24,
    .Champs = ferieChamps,
    .Index = ferieIndex,
    .Verificateurs = ferieVerificateurs,
    .Dump = ferieDump,
    .Ordres = ferieOrdres,
    .Controle = &ferieControle,
    .Fusionner = &ferieFusionner,
    .ApresFusion = &ferieApresFusion,
};

TNetGenre* TableJoursFeries(TNetBase* base) { return TableDuGenre(base, GenreJourFerie.Nom); }

TypeJourFerie InitialiserJourFerie() { return {}; }

bool ExisteJourFerieDebutantLe(TNetBase* base, double debut) {
  TNetGenre* t = TableJoursFeries(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TJf cle;
  cle.DateDebut = debut;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::vector<std::pair<std::uint32_t, TypeJourFerie>> JoursFeries(TNetBase* base) {
  return ferieListe(TableJoursFeries(base));
}

// One walk by start date: e is the end of the holiday the walk stands on (the joined one
// after a join); a holiday starting on e + 1 is joined to it, then deleted.
TResultat* TOrdreRegrouperLesJoursFeries::Traiter() {
  return TraiterForme(ModuleJourFerie, 4, NumeroAucun, [this] {
    auto liste = ferieListe(dynamic_cast<TNetGenre*>(Table()));
    if (liste.size() < 2) return;
    std::size_t courant = 0;
    for (std::size_t k = 1; k < liste.size(); ++k) {
      TJf& precedent = liste[courant].second;
      const TJf& jour = liste[k].second;
      if (jour.DateDebut == precedent.DateFin + 1) {
        ferieModifier(this, liste[courant].first, precedent.DateDebut, jour.DateFin);
        ferieSupprimer(this, liste[k].first);
        precedent.DateFin = jour.DateFin;
      } else {
        courant = k;
      }
    }
  });
}

TOrdreDBReseauModal* OrdreJourFerie(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau) {
  return ferieOrdre(TableJoursFeries(base), classe, mode, tableau);
}

TOrdreDBReseauCreation* OrdreCreerJourFerieSurModele(TNetBase* base, const TypeJourFerie& modele, std::uint8_t mode) {
  return ferieOrdreSurModele(TableJoursFeries(base), modele, mode);
}

TOrdreDBReseauCreation* OrdreCreerJourFerie(TNetBase* base, std::uint8_t mode, double debut, double fin) {
  auto* o = static_cast<TOrdreDBReseauCreation*>(OrdreJourFerie(base, "TOrdreCreerJourFerie", mode));
  if (o != nullptr) {
    o->SetReel(0, debut);
    o->SetReel(1, fin);
  }
  return o;
}

TOrdreDBReseauModal* OrdreModifierDatesJourFerie(TNetBase* base, std::uint8_t mode, double debut, double fin) {
  TOrdreDBReseauModal* o = OrdreJourFerie(base, "TOrdreModifierDatesJourFerie", mode);
  if (o != nullptr) {
    o->SetReel(0, debut);
    o->SetReel(1, fin);
  }
  return o;
}

TOrdreDBReseauModal* OrdreJourFerieSurModificationAnneeScolaire(TNetBase* base, std::uint8_t mode, double premier,
                                                               double dernier, TArrayOfNumero* tableau) {
  TOrdreDBReseauModal* o =
      OrdreJourFerie(base,
                     tableau != nullptr ? "TOrdreTableauJourFerieSurModificationAnneeScolaireEnCours"
                                        : "TOrdreTtFerieCourantSurModificationAnneeScolaireEnCours",
                     mode, tableau);
  if (o != nullptr) {
    o->SetReel(0, premier);
    o->SetReel(1, dernier);
  }
  return o;
}

bool CreerJourFerie(TNetBase* base, double debut, double fin, TResultatParCode** resultat, std::uint8_t mode,
                    std::uint32_t* cree) {
  TOrdreDBReseauCreation* o = OrdreCreerJourFerie(base, mode, debut, fin);
  if (o == nullptr) return ExecuterOrdreGenre(nullptr, resultat);
  TPossede<TOrdreDBReseauCreation> garde(o);
  TResultat* r = o->Executer();
  if (cree != nullptr) *cree = o->GetNumeroCree();
  return TResultatParCode::Succes(r, resultat);
}

bool RegrouperLesJoursFeries(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TableJoursFeries(base);
  return ExecuterOrdreGenre(t != nullptr ? Creer<TOrdreRegrouperLesJoursFeries>(t, mode) : nullptr, resultat);
}

bool AjusterJoursFeriesAnneeScolaire(TNetBase* base, double premier, double dernier, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (const auto& [n, jour] : JoursFeries(base)) tableau->Ajouter(n);
  return ExecuterOrdreGenre(OrdreJourFerieSurModificationAnneeScolaire(base, mode, premier, dernier, tableau.get()),
                            resultat);
}

void InitialiserModuleJoursFeries() {
  (void)EnregistrerGenre(GenreJourFerie);
  EnregistrerClasse(TOrdreRegrouperLesJoursFeries::ClasseStatique());
}

}  // namespace brevanor
