#include "model/meetings/SessionsRencontre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/LiensPersonnes.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SelectionRencontres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TSR = TypeSessionRencontre;

enum : std::uint8_t { srIdent, srLibelle, srJour, srDebut, srDuree, srPeriode, srDureeRencontre, srPauseProfs, srPauseResps };

constexpr std::array srChamps{
    ChampEntier("Ident", offsetof(TSR, Ident), 0),
    ChampTexte("Libelle", offsetof(TSR, Libelle), 4, LargeurLibelleSessionRencontre),
    ChampDateHeure("Jour", offsetof(TSR, Jour), 32),
    ChampEntierSigne("DebutSession", offsetof(TSR, DebutSession), 40),
    ChampEntierSigne("Duree", offsetof(TSR, Duree), 44),
    ChampReference("Periode", offsetof(TSR, Periode), 48, "PERIODE", "Période Inexistante", 28, true),
    ChampEntierSigne("DureeRencontre", offsetof(TSR, DureeRencontre), 52),
    ChampEntierSigne("DureeInterRencontresProfesseurs", offsetof(TSR, DureeInterRencontresProfesseurs), 56),
    ChampEntierSigne("DureeInterRencontresResponsables", offsetof(TSR, DureeInterRencontresResponsables), 60),
};
constexpr std::span<const TChampGenre> srC{srChamps};

constexpr std::array<std::uint8_t, 1> srCleLibelle{srLibelle};
constexpr std::array srIndex{TIndexGenre{3, srCleLibelle, true}};

std::string srJourTexte(double jour) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(jour));
}
constexpr std::array srDump{
    TElementDump{"Libelle = '%s';", srLibelle},
    TElementDump{"Jour = '%s';", srJour, nullptr, {}, &srJourTexte},
    TElementDump{"DebutSession = '%d';", srDebut},
    TElementDump{"Duree = '%d';", srDuree},
    TElementDump{"Periode = %d;", srPeriode},
    TElementDump{"Duree Inter Rencontres Professeurs = '%d';", srPauseProfs},
    TElementDump{"Duree Inter Rencontres Responsables = '%d';", srPauseResps},
};

// Before 10.0.5.0 the record ends after the meeting length; both pauses read as 0.
constexpr std::array<std::int32_t, 9> srDecalages1005{0, 4, 32, 40, 44, 48, 52, -1, -1};
constexpr std::array srAnciennes{TFormeAncienne{.VersionBorne = 1000,
                                                .TailleReseau = 56,
                                                .Decalages = srDecalages1005,
                                                .ReleaseBorne = 5,
                                                .NombresCompares = 4,
                                                .BuildBorne = 0}};

TSR srLire(const void* article) {
  TSR a;
  std::memcpy(&a, article, sizeof a);
  return a;
}

bool srFenetreValide(std::int32_t debut, std::int32_t duree) {
  return debut >= 0 && debut < MinutesParJour && duree >= 1 && debut + duree <= MinutesParJour;
}

// The times of a new session, or the field a change writes, hold together: a creation is
// refused 5, a change 4 (the session named). A session of a stored base keeps what it has
// until that field is changed.
std::uint32_t srControle(TOrdreDBReseauModal* ordre, TNetGenre*, const void* article, std::uint32_t& element) {
  const TSR a = srLire(article);
  if (dynamic_cast<TOrdreDBReseauCreation*>(ordre) != nullptr) {
    element = NumeroAucun;
    return HorairesSessionRencontreValides(a) ? 0 : 5;
  }
  const TClasseOrdreGenre* ligne = LigneDeOrdre(ordre);
  const std::int32_t champ = ligne != nullptr ? ligne->Champ : -1;
  bool valide = true;
  if (champ == srDebut || champ == srDuree) valide = srFenetreValide(a.DebutSession, a.Duree);
  if (champ == srDureeRencontre) valide = a.DureeRencontre >= 0;
  if (champ == srPauseProfs) valide = a.DureeInterRencontresProfesseurs >= 0;
  if (champ == srPauseResps) valide = a.DureeInterRencontresResponsables >= 0;
  if (valide) return 0;
  auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre);
  element = u != nullptr ? u->GetNumeroCible() : NumeroAucun;
  return 4;
}

void srInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TSR a = TSessionRencontre::ArticleVierge(ordre->Base());
  std::memcpy(modele, &a, sizeof a);
}

TOrdreGenreCreation* srOrdreSurModele(TNetQo* table, const TSR& modele, std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(
      table != nullptr ? CreerOrdreGenre(GenreSessionRencontre, "TOrdreCreerSessionRencontreSurModele", table, mode)
                       : nullptr);
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

// A session from its parameters: the blank record given the label (cut to its width), the
// day, the window, the meeting length and the period, created by the order on a model.
TResultat* srCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleSessionRencontre, 11, NumeroAucun);
  TSR m = TSessionRencontre::ArticleVierge(o->Base());
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionRencontre, o->GetChaine(0));
  m.Jour = o->GetDateHeure(1);
  m.DebutSession = o->GetEntier(2);
  m.Duree = o->GetEntier(3);
  m.DureeRencontre = o->GetEntier(4);
  m.Periode = o->GetCardinal(5);
  TPossede<TOrdreGenreCreation> surModele(srOrdreSurModele(o->Table(), m, o->GetMode()));
  if (!surModele) return Creer<TResultatParCode>(ModuleSessionRencontre, 5, NumeroAucun);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// What goes with a session, in this order: its availabilities (its own and those of its
// people), its meetings (their guardians with them), its class links, its teachers' rooms.
struct TEtapeSession {
  const char* Table;
  const char* Ordre;
};
constexpr std::array<TEtapeSession, 4> srEtapes{{
    {"DISPONIBILITERENCONTRE", "TOrdreSupprimerTableauDeDisponibilitesRencontre"},
    {"RENCONTRE", "TOrdreSupprimerTableauDeRencontres"},
    {"RELATIONCLASSESESSIONRENCONTRE", "TOrdreSupprimerTableauDeRelationsClasseSessionRencontre"},
    {"RELATIONSESSIONRENCONTREPROFSALLE", "TOrdreSupprimerTableauDeRelationsSessionRencontreProfSalle"},
}};

// Each step runs in the deletion's mode inside its transaction: the first refusal ends the
// deletion (9, the session, the step's result attached) and the order path undoes the steps
// already done.
TResultat* srSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModuleSessionRencontre, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    for (const TEtapeSession& e : srEtapes)
      ExecuterSurReferencants(o, e.Table, e.Ordre, ArticlesNommant(TableDuGenre(base, e.Table), GenreSessionRencontre.Nom, n),
                              {}, 9, n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

TResultat* srModifierPeriode(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleSessionRencontre, srC); }

// A session whose period is missing is given the whole-year period.
void srCorrigerPeriode(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  const std::uint32_t annee = TSessionRencontre::PeriodeParDefaut(base);
  (void)ExecuterSurArticleGenre(GenreSessionRencontre, base, "TOrdreModifierPeriodeSessionRencontre", numero, nullptr,
                                0, [annee](TOrdreDBReseauModal* m) { m->SetCardinal(0, annee); });
}

constexpr std::array srVerificateurs{TVerificateurGenre{
    .Champ = srPeriode,
    .Message = "NumeroPeriode",
    .Corriger = &srCorrigerPeriode,
    .TexteCorrection = "Correction NumeroPeriode pour la SessionRencontre ",
    .ClasseSuppression = "TOrdreSupprimerSessionRencontre",
}};

// A session of another base: its period translated (none copied: the session neither), only
// a chosen one when the merge chose sessions, its label made free ("_2", then "_3" after it,
// at most 98 times, never past the label's width), created; a refused one is left out.
TResultat* srFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  if (table->Curseur() == nullptr) return nullptr;
  TSR m = srLire(source);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  if (!TraduireReferenceFusion(parametres, "PERIODE", m.Periode)) return nullptr;
  if (const TOptionsFusion* options = OptionsFusion(parametres);
      options != nullptr && options->SessionsRencontresChoisies &&
      !std::binary_search(options->SessionsRencontres.begin(), options->SessionsRencontres.end(), numeroSource))
    return nullptr;
  TNetBase* base = table->GetBase();
  const std::string libelle =
      LibelleLibreFusion(LireTexteCourt(&m.Libelle), LargeurLibelleSessionRencontre, [&](const std::string& l) {
        const TPositionGardee garde(table);
        return TSessionRencontre::ChercherParLibelle(base, l);
      });
  if (libelle.empty()) return nullptr;
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionRencontre, libelle);
  m.Position = 0;
  m.Ident = 0;
  TPossede<TOrdreGenreCreation> o(srOrdreSurModele(table, m, 0));
  if (!o) return nullptr;
  if (TResultat* r = o->Executer()) {
    Liberer(r);
    return nullptr;
  }
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (o->GetNumeroCree() != 0 && depuis != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, o->GetNumeroCree());
  return nullptr;
}

// Creating the default sessions creates none.
TResultat* srParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
constexpr std::array<std::uint8_t, 5> srCreation{srLibelle, srJour, srDebut, srDuree, srDureeRencontre};
constexpr TProprieteDeclaree srProprietePeriode[] = {{"NumeroPeriode", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* srGenrePeriode[] = {"PERIODE"};
constinit const TClasseOrdreGenre srOrdres[] = {
    {"TOrdreCreerSessionsRencontreParDefaut", &GenreSessionRencontre, srC, F::ParDefaut, -1, nullptr, nullptr, {},
     &srParDefaut},
    {"TOrdreCreerSessionRencontreSurModele", &GenreSessionRencontre, srC, F::CreerSurModele},
    {"TOrdreCreerSessionRencontre", &GenreSessionRencontre, srC, F::Creer, -1, nullptr, nullptr, srCreation, &srCreer,
     srProprietePeriode, srGenrePeriode},
    {"TOrdreSupprimerSessionRencontre", &GenreSessionRencontre, srC, F::Supprimer, -1, nullptr, nullptr, {},
     &srSupprimer},
    {"TOrdreSupprimerTableauDeSessionsRencontre", &GenreSessionRencontre, srC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerSessionRencontre"},
    {"TOrdreModifierLibelleSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp, srLibelle, "Libelle"},
    {"TOrdreModifierJourSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp, srJour, "Jour"},
    {"TOrdreModifierDebutSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp, srDebut, "DebutSession"},
    {"TOrdreModifierDureeSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp, srDuree, "Duree"},
    {"TOrdreModifierPeriodeSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp, srPeriode,
     "NumeroPeriode", nullptr, {}, &srModifierPeriode},
    {"TOrdreModifierPeriodeTableauSessionsRencontre", &GenreSessionRencontre, srC, F::ModifierChampTableau, srPeriode,
     "NumeroPeriode", "TOrdreModifierPeriodeSessionRencontre"},
    {"TOrdreModifierDureeRencontreSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp, srDureeRencontre,
     "Duree"},
    {"TOrdreModifierDureeInterRencontresProfesseursSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp,
     srPauseProfs, "DureeInterRencontresProfesseurs"},
    {"TOrdreModifierDureeInterRencontresResponsablesSessionRencontre", &GenreSessionRencontre, srC, F::ModifierChamp,
     srPauseResps, "DureeInterRencontresResponsables"},
};

const char* srClasseChamp(ChampSessionRencontre champ) {
  switch (champ) {
    case ChampSessionRencontre::Libelle: return "TOrdreModifierLibelleSessionRencontre";
    case ChampSessionRencontre::Jour: return "TOrdreModifierJourSessionRencontre";
    case ChampSessionRencontre::Debut: return "TOrdreModifierDebutSessionRencontre";
    case ChampSessionRencontre::Duree: return "TOrdreModifierDureeSessionRencontre";
    case ChampSessionRencontre::Periode: return "TOrdreModifierPeriodeSessionRencontre";
    case ChampSessionRencontre::DureeRencontre: return "TOrdreModifierDureeRencontreSessionRencontre";
    case ChampSessionRencontre::DureeInterRencontresProfesseurs:
      return "TOrdreModifierDureeInterRencontresProfesseursSessionRencontre";
    case ChampSessionRencontre::DureeInterRencontresResponsables:
      return "TOrdreModifierDureeInterRencontresResponsablesSessionRencontre";
  }
  return "";
}

// A session deleted is no longer the one the meeting windows chose.
void srApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  if (genre == 2) RetirerSessionRencontreDeSelection(table->GetBase(), numero);
}

}  // namespace

constinit const TGenreTable GenreSessionRencontre{
    .Nom = "SESSIONRENCONTRE",
    .ClasseTable = "TNetSessionRencontre",
    .Module = ModuleSessionRencontre,
    .TailleMemoire = sizeof(TSR),
    .TailleReseau = 64,
    .Champs = srChamps,
    .Index = srIndex,
    .Verificateurs = srVerificateurs,
    .Feminin = true,
    .Dump = srDump,
    .Anciennes = srAnciennes,
    .Ordres = srOrdres,
    .Controle = &srControle,
    .InitialiserModele = &srInitialiserModele,
    .ApresChangement = &srApresChangement,
    .Fusionner = &srFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du SessionRencontre",
    .TexteSuppressionImpossible = "Suppression impossible pour la SessionRencontre",
};

void InitialiserSessionsRencontre() { (void)EnregistrerGenre(GenreSessionRencontre); }

bool HorairesSessionRencontreValides(const TypeSessionRencontre& s) {
  return srFenetreValide(s.DebutSession, s.Duree) && s.DureeRencontre >= 0 && s.DureeInterRencontresProfesseurs >= 0 &&
         s.DureeInterRencontresResponsables >= 0;
}

TNetGenre* TSessionRencontre::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreSessionRencontre) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TSessionRencontre::Existe(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = Table(base);
  return t != nullptr && session != 0 && t->Existe(session);
}

std::uint32_t TSessionRencontre::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool TSessionRencontre::LireArticle(TNetBase* base, std::uint32_t session, TypeSessionRencontre& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && session != 0 && TypeQo::LireArticle(t->Curseur(), session, &article);
}

std::string TSessionRencontre::GetLibelle(TNetBase* base, std::uint32_t session) {
  TSR a;
  return LireArticle(base, session, a) ? LireTexteCourt(&a.Libelle) : std::string();
}

namespace {
// A field of session N; 0 when it is missing.
template <class T>
T srChampDe(TNetBase* base, std::uint32_t session, T TypeSessionRencontre::*champ) {
  TypeSessionRencontre a;
  return TSessionRencontre::LireArticle(base, session, a) ? a.*champ : T{};
}
}  // namespace

std::uint32_t TSessionRencontre::GetIdent(TNetBase* base, std::uint32_t session) {
  return TNetQo::IdentDeNumeroDe(Table(base), session);
}

std::uint32_t TSessionRencontre::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TSessionRencontre::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

double TSessionRencontre::GetJour(TNetBase* base, std::uint32_t session) {
  return srChampDe(base, session, &TSR::Jour);
}

std::string TSessionRencontre::GetJourEnTexte(TNetBase* base, std::uint32_t session, const std::string& format) {
  TSR a;
  if (!LireArticle(base, session, a)) return {};
  return platform::FormaterDate(format.empty() ? platform::ParametresRegionaux()->FormatDateCourte : format,
                                std::floor(a.Jour));
}

std::int32_t TSessionRencontre::GetDebut(TNetBase* base, std::uint32_t session) {
  return srChampDe(base, session, &TSR::DebutSession);
}

std::int32_t TSessionRencontre::GetDuree(TNetBase* base, std::uint32_t session) {
  return srChampDe(base, session, &TSR::Duree);
}

std::int32_t TSessionRencontre::GetDureeRencontre(TNetBase* base, std::uint32_t session) {
  return srChampDe(base, session, &TSR::DureeRencontre);
}

std::int32_t TSessionRencontre::GetDureeInterRencontresProfesseurs(TNetBase* base, std::uint32_t session) {
  return srChampDe(base, session, &TSR::DureeInterRencontresProfesseurs);
}

std::int32_t TSessionRencontre::GetDureeInterRencontresResponsables(TNetBase* base, std::uint32_t session) {
  return srChampDe(base, session, &TSR::DureeInterRencontresResponsables);
}

TypeDomaineHebdomadaire TSessionRencontre::GetDomaine(TNetBase* base, std::uint32_t session) {
  TSR a;
  return LireArticle(base, session, a) ? TPeriode::GetDomaine(base, a.Periode) : TypeDomaineHebdomadaire{};
}

namespace {
// The sessions of the snapshot still there, until the visitor answers true (then true).
bool srVisiter(TNetBase* base, const std::vector<std::uint32_t>& sessions,
               const std::function<bool(std::uint32_t)>& visite) {
  for (const std::uint32_t n : sessions)
    if (TSessionRencontre::Existe(base, n) && visite(n)) return true;
  return false;
}
}  // namespace

bool TSessionRencontre::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visite) {
  TNetGenre* t = Table(base);
  return t != nullptr && srVisiter(base, NumerosSelonIndex(t, index), visite);
}

bool TSessionRencontre::PourChaqueDePeriode(TNetBase* base, std::uint32_t periode,
                                           const std::function<bool(std::uint32_t)>& visite) {
  return srVisiter(base, SessionsDePeriode(base, periode), visite);
}

std::vector<std::uint32_t> TSessionRencontre::SessionsAVenirDEleve(TNetBase* base, std::uint32_t eleve) {
  std::vector<std::uint32_t> sessions;
  TNetGenre* t = Table(base);
  if (t == nullptr || eleve == 0) return sessions;
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  const double aujourdhui = AujourdhuiDeBase(base);
  TSR a;
  for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
    if (!LireArticle(base, n, a) || std::floor(a.Jour) < aujourdhui) continue;
    if ((classe != 0 && ClasseDansSessionRencontre(base, classe, n)) ||
        !TRencontre::RencontresDEleveDansSession(base, eleve, n).empty())
      sessions.push_back(n);
  }
  std::sort(sessions.begin(), sessions.end());
  return sessions;
}

bool TSessionRencontre::ClasseParticipe(TNetBase* base, std::uint32_t classe, std::uint32_t session) {
  return ClasseDansSessionRencontre(base, classe, session);
}

bool TSessionRencontre::ChercherParLibelle(TNetBase* base, const std::string& libelle) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TSR cle;
  EcrireTexteCourt(&cle.Libelle, LargeurLibelleSessionRencontre, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::int32_t TSessionRencontre::NombreHeures(std::int32_t debut, std::int32_t duree) {
  const std::int32_t heures = ((debut + duree - 1) / 60) - (debut / 60) + 1;
  return heures == 0 ? 1 : heures;
}

std::int32_t TSessionRencontre::NombreHeures(TNetBase* base, std::uint32_t session) {
  TSR a;
  return LireArticle(base, session, a) ? NombreHeures(a.DebutSession, a.Duree) : 0;
}

std::uint32_t TSessionRencontre::PeriodeParDefaut(TNetBase* base) { return TPeriode::NumeroAnneeComplete(base); }

std::vector<std::uint32_t> TSessionRencontre::SessionsDePeriode(TNetBase* base, std::uint32_t periode) {
  return ArticlesReferencant(Table(base), srChamps[srPeriode].Nom, periode);
}

TypeSessionRencontre TSessionRencontre::ArticleVierge(TNetBase* base) {
  TSR a;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const double premier = std::floor(grille.DebutAnnee), dernier = std::floor(grille.FinAnnee);
  const double aujourdhui = base != nullptr && base->Contexte() != nullptr ? std::floor(base->Contexte()->Maintenant()) : 0;
  a.Jour = aujourdhui < premier ? premier : aujourdhui > dernier ? dernier : aujourdhui;
  a.DebutSession = 1020;
  a.Duree = 120;
  a.DureeRencontre = 5;
  a.Periode = PeriodeParDefaut(base);
  return a;
}

std::string TSessionRencontre::EnTexte(TNetBase* base, std::uint32_t session, std::uint64_t champs,
                                       const std::string& suffixe, std::int32_t retrait, std::int32_t profondeur,
                                       bool parIdent) {
  TNetGenre* t = Table(base);
  return t != nullptr ? DecrireArticle(t, session, champs, suffixe, retrait, profondeur, parIdent)
                      : DumpInconnu(GenreSessionRencontre.NomGenre(), session, retrait, suffixe);
}

bool CreerSessionRencontreSurModele(TNetBase* base, const TypeSessionRencontre& modele, TResultatParCode** resultat,
                                    std::uint8_t mode, std::uint32_t* cree) {
  const bool ok =
      CreerSurModeleGenre(GenreSessionRencontre, base, "TOrdreCreerSessionRencontreSurModele", &modele, resultat, mode);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreSessionRencontre, base) : 0;
  return ok;
}

bool CreerSessionRencontre(TNetBase* base, const std::string& libelle, double jour, std::int32_t debut,
                           std::int32_t duree, std::int32_t dureeRencontre, std::uint32_t periode,
                           TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreSessionRencontre, base, "TOrdreCreerSessionRencontre", mode);
  if (o != nullptr) {
    o->SetChaine(0, libelle);
    o->SetDateHeure(1, jour);
    o->SetEntier(2, debut);
    o->SetEntier(3, duree);
    o->SetEntier(4, dureeRencontre);
    o->SetCardinal(5, periode);
  }
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreSessionRencontre, base) : 0;
  return ok;
}

bool SupprimerSessionRencontreNumero(TNetBase* base, std::uint32_t session, bool forcer, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionRencontre, base, "TOrdreSupprimerSessionRencontre", session, resultat,
                                 mode, [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool SupprimerTableauDeSessionsRencontre(TNetBase* base, const std::vector<std::uint32_t>& sessions,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSessionRencontre, base, "TOrdreSupprimerTableauDeSessionsRencontre", sessions,
                                 resultat, mode);
}

bool SupprimerSessionsRencontreHorsDates(TNetBase* base, double premierJour, double dernierJour,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TSessionRencontre::Table(base);
  if (t == nullptr) return false;
  const double premier = std::floor(premierJour), dernier = std::floor(dernierJour);
  std::vector<std::uint32_t> hors;
  for (std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TSR a;
    if (!TSessionRencontre::LireArticle(base, n, a)) continue;
    const double jour = std::floor(a.Jour);
    if (jour < premier || jour > dernier) hors.push_back(n);
  }
  if (hors.empty()) return false;
  return SupprimerTableauDeSessionsRencontre(base, hors, resultat, mode);
}

bool ModifierSessionRencontreNumero(TNetBase* base, std::uint32_t session, ChampSessionRencontre champ, double valeur,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionRencontre, base, srClasseChamp(champ), session, resultat, mode,
                                 [champ, valeur](TOrdreDBReseauModal* o) {
                                   if (champ == ChampSessionRencontre::Jour)
                                     o->SetDateHeure(0, valeur);
                                   else if (champ == ChampSessionRencontre::Periode)
                                     o->SetCardinal(0, static_cast<std::uint32_t>(valeur));
                                   else
                                     o->SetEntier(0, static_cast<std::int32_t>(valeur));
                                 });
}

bool ModifierLibelleSessionRencontreNumero(TNetBase* base, std::uint32_t session, const std::string& libelle,
                                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionRencontre, base, "TOrdreModifierLibelleSessionRencontre", session,
                                 resultat, mode, [&libelle](TOrdreDBReseauModal* o) { o->SetChaine(0, libelle); });
}

bool ModifierPeriodeTableauSessionsRencontre(TNetBase* base, const std::vector<std::uint32_t>& sessions,
                                             std::uint32_t periode, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreSessionRencontre, base, "TOrdreModifierPeriodeTableauSessionsRencontre",
                                 sessions, resultat, mode,
                                 [periode](TOrdreDBReseauModal* o) { o->SetCardinal(0, periode); });
}

}  // namespace brevanor
