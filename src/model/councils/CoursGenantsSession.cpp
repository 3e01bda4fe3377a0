/*
 * Records, for a council session and a course, whether the course hinders the session, and finds
 * the courses that stand in a council's way. Records are made in bulk for a session or a course,
 * or on first demand: a lookup that finds none creates one marked as hindering, except in a
 * read-only base, where that default is only returned. The searches go from resources to their
 * relations, then to courses, filtered by PeutGener, by the flag and by date.
 * PlacesCoursDansSession turns a course's weekly place into places in the session's own grid.
 */
#include "model/councils/CoursGenantsSession.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "core/services/Qo.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TCG = TypeCoursGenantSession;
using F = FormeOrdre;

// These values are positions in cgChamps. The index keys, the dump, the verifiers and the orders
// use them, so the two lists must keep the same order.
enum : std::uint8_t { cgIdent, cgSession, cgCours, cgEstGenant };

// Code 58, for a session that does not exist, is also the one cgPourSession answers.
constexpr std::array cgChamps{
    ChampEntier("Ident", offsetof(TCG, Ident), 0),
    ChampReference("SessionConseil", offsetof(TCG, SessionConseil), 4, "SESSIONCONSEIL",
                   "SessionConseil référencée inexistante", 58, true),
    ChampReference("Cours", offsetof(TCG, Cours), 8, "COURS", "Cours référencé inexistant", 30, true),
    ChampBooleen("EstGenant", offsetof(TCG, EstGenant), 12),
};
constexpr std::span<const TChampGenre> cgC{cgChamps};

// The leading field decides what an index can select. Index 3 starts with the session and serves
// Chercher and DeSession; index 4 starts with the course and serves DuCours.
constexpr std::array<std::uint8_t, 2> cgCle3{cgSession, cgCours};
constexpr std::array<std::uint8_t, 2> cgCle4{cgCours, cgSession};
constexpr std::array<std::uint8_t, 3> cgCle5{cgSession, cgEstGenant, cgCours};
constexpr std::array cgIndex{TIndexGenre{3, cgCle3, true}, TIndexGenre{4, cgCle4, false},
                             TIndexGenre{5, cgCle5, false}};

constexpr std::array cgDump{
    TElementDump{"SessionConseil = %d;", cgSession},
    TElementDump{"Cours = %d;", cgCours},
    TElementDump{"EstGenant = %s;", cgEstGenant, &TexteBooleenDump},
};

constexpr const char* cgOrdreSupprimer = "TOrdreSupprimerCoursGenantSession";
constexpr const char* cgOrdreCreerSurModele = "TOrdreCreerCoursGenantSessionSurModele";
constexpr const char* cgOrdreSupprimerTableau = "TOrdreSupprimerTableauDeCoursGenantsSession";

// Answers false as well when the course cannot be read, so a record pointing to a missing course
// fails like one whose course has the wrong status.
bool cgCoursQualifie(TNetGenre* table, const void* article) {
  TypeCours c;
  return TCours::Lire(table->GetBase(), static_cast<const TCG*>(article)->Cours, c) && TCoursGenantSession::PeutGener(c);
}
// The three checks name the delete order as their correction: a record whose session or course is
// not valid is to be removed, not repaired.
constexpr std::array cgVerificateurs{
    TVerificateurGenre{.Champ = cgSession, .Message = "NumeroSession", .ClasseCorrection = cgOrdreSupprimer},
    TVerificateurGenre{.Champ = cgCours, .Message = "NumeroCours", .ClasseCorrection = cgOrdreSupprimer},
    TVerificateurGenre{.Champ = cgCours, .ClasseCorrection = cgOrdreSupprimer, .Correct = &cgCoursQualifie,
                       .Entete = "Statut Cours incorrect pour le CoursGenantSession "},
};

// A council course, a father course or a course of another status may not hinder (59).
std::uint32_t cgControle(TOrdreDBReseauModal*, TNetGenre* table, const void* article, std::uint32_t& element) {
  if (cgCoursQualifie(table, article)) return 0;
  // The error is put on the course, not on the record.
  element = static_cast<const TCG*>(article)->Cours;
  return 59;
}

// There are no default records: null means success with nothing created.
TResultat* cgParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// Every course of the table, in table order, that may hinder the session and has no record
// for it yet gets one, hindering; the session must exist (58).
TResultat* cgPourSession(TOrdreDBReseauModal* o) {
  const std::uint32_t session = o->GetCardinal(0);
  TNetBase* base = o->Base();
  // Tested before the session number is used, as a value that failed conversion cannot be looked
  // up.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleCoursGenantSession, 11u, NumeroAucun);
  if (!TSessionConseil::Existe(base, session)) return Creer<TResultatParCode>(ModuleCoursGenantSession, 58u, session);
  TNetGenre* cours = TCours::Table(base);
  if (cours == nullptr) return nullptr;
  TPositionGardee garde(dynamic_cast<TNetGenre*>(o->Table()));
  TResultatParCode* cumul = nullptr;
  for (const std::uint32_t c : NumerosSelonIndex(cours, 0)) {
    TypeCours article;
    // A pair already recorded is skipped whatever its flag says, so a course marked as not
    // hindering stays so, and a second run adds only what is missing.
    if (!TCours::Lire(base, c, article) || !TCoursGenantSession::PeutGener(article) ||
        TCoursGenantSession::Chercher(base, session, c) != 0)
      continue;
    TCG m;
    m.SessionConseil = session;
    m.Cours = c;
    m.EstGenant = 1;
    std::uint32_t cree = 0;
    // A failed creation is added to the gathered result and the loop goes on with the next course.
    TResultat* r = CreerSurModeleDansOrdre(o, GenreCoursGenantSession, cgOrdreCreerSurModele, &m,
                                           ModuleCoursGenantSession, cree);
    (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleCoursGenantSession, 5, NumeroAucun);
  }
  return cumul;
}

// A deleted course takes its records with it (the councils' share of its dependants).
class TLiensGenantsCours : public TPartLiensExternesCours {
 public:
  // Keeps the context and the base's number instead of a pointer to the base, which is looked up
  // at the time of the deletion.
  TLiensGenantsCours(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  TResultat* SupprimerGenesConseils(std::uint32_t cours, std::uint8_t mode) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    // A base that is no longer found gives an empty list, because DuCours passes through Table,
    // which accepts null; the method then answers success.
    const std::vector<std::uint32_t> genants = TCoursGenantSession::DuCours(base, cours);
    if (!genants.empty()) {
      TResultatParCode* r = nullptr;
      // A failure that brings no result still has to be told apart from success, which is null, so
      // code 9 on the course is made up for it.
      if (!ExecuterSurTableauGenre(GenreCoursGenantSession, base, cgOrdreSupprimerTableau, genants, &r, mode))
        return r != nullptr ? static_cast<TResultat*>(r) : Creer<TResultatParCode>(ModuleCoursGenantSession, 9u, cours);
    }
    return nullptr;
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
// Only the address of this constant matters: it is the key under which the part is registered, and
// its value is not read here.
const char cleLiensGenants = 0;

std::unique_ptr<TPartLiensExternesCours> cgCreerLiens(TContexteApplication& contexte, std::int32_t numero) {
  return std::make_unique<TLiensGenantsCours>(contexte, numero);
}

void cgApresDeclaration(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  // The part is registered per context and base number, so a base without a context gets none.
  if (base == nullptr || base->Contexte() == nullptr) return;
  InscrirePartLiensExternesCours(*base->Contexte(), base->GetNumero(), &cleLiensGenants, &cgCreerLiens);
}

// The order of the fields gives the ranks set by CreerCoursGenantSession: 0 session, 1 course, 2
// flag.
constexpr std::array<std::uint8_t, 3> cgCreation{cgSession, cgCours, cgEstGenant};
constexpr std::array<std::uint8_t, 1> cgSessionSeule{cgSession};
// The functions below ask for these orders by name, and the array rows name the unit order they
// rely on. A name changed here must be changed in those places too; the three names used most
// widely in this table are constants for that reason.
constinit const TClasseOrdreGenre cgOrdres[] = {
    {"TOrdreCreerCoursGenantsSessionParDefaut", &GenreCoursGenantSession, cgC, F::ParDefaut, -1, nullptr, nullptr,
     {}, &cgParDefaut},
    {cgOrdreCreerSurModele, &GenreCoursGenantSession, cgC, F::CreerSurModele},
    {"TOrdreCreerCoursGenantSession", &GenreCoursGenantSession, cgC, F::Creer, -1, nullptr, nullptr, cgCreation},
    {cgOrdreSupprimer, &GenreCoursGenantSession, cgC, F::Supprimer},
    {cgOrdreSupprimerTableau, &GenreCoursGenantSession, cgC, F::SupprimerTableau, -1, nullptr, cgOrdreSupprimer},
    {"TOrdreModifierEstGenantCoursGenantSession", &GenreCoursGenantSession, cgC, F::ModifierChamp, cgEstGenant,
     "EstGenant"},
    {"TOrdreModifierEstGenantTableauCoursGenantsSession", &GenreCoursGenantSession, cgC, F::ModifierChampTableau,
     cgEstGenant, "EstGenant", "TOrdreModifierEstGenantCoursGenantSession"},
    {"TOrdreCreerCoursGenantsSessionPourSession", &GenreCoursGenantSession, cgC, F::Table, -1, nullptr, nullptr,
     cgSessionSeule, &cgPourSession},
};

// A base opened for consultation writes nothing: the lazy creations answer as a new record.
bool cgConsultation(TNetBase* base) {
  // A read-only base that is still being converted while loading is not counted as consulted, so
  // creations go through during that time.
  return base != nullptr && base->GetModeOuverture() == GOF_LectureSeule && !base->ConversionChargementEnCours();
}

}  // namespace

// Ties the pieces above into one table description. Controle holds the rule on which courses may
// be recorded, and ApresDeclaration is the point where the course deletion part gets registered.
constinit const TGenreTable GenreCoursGenantSession{
    .Nom = "COURSGENANTSESSION",
    .ClasseTable = "TNetCoursGenantSession",
    .Module = ModuleCoursGenantSession,
    .TailleMemoire = sizeof(TCG),
    .TailleReseau = 16,
    .Champs = cgChamps,
    .Index = cgIndex,
    .Verificateurs = cgVerificateurs,
    .Dump = cgDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = cgOrdres,
    .Controle = &cgControle,
    .ApresDeclaration = &cgApresDeclaration,
};

void InitialiserCoursGenantsSession() { (void)EnregistrerGenre(GenreCoursGenantSession); }

TNetGenre* TCoursGenantSession::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreCoursGenantSession) : nullptr;
  // A table without a cursor is answered as null too, so the readers below need a single test.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The upper bound relies on the order of the status values: a status added after SC_Permanence is
// refused, one added before it is accepted. Father courses are refused because their children are
// recorded one by one, as CreerCoursGenantDansToutesSessions does.
bool TCoursGenantSession::PeutGener(const TypeCours& cours) {
  return cours.StatutCours != SC_ConseilDeClasse && cours.StatutCours <= SC_Permanence &&
         cours.Parente != PC_CoursPere;
}

bool TCoursGenantSession::Lire(TNetBase* base, std::uint32_t numero, TypeCoursGenantSession& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

std::uint32_t TCoursGenantSession::Chercher(TNetBase* base, std::uint32_t session, std::uint32_t cours) {
  TNetGenre* t = Table(base);
  // 0 means "no record" in the answer, and a 0 session or course is never searched for.
  if (t == nullptr || session == 0 || cours == 0) return 0;
  TCG cle;
  cle.SessionConseil = session;
  cle.Cours = cours;
  // Only the two fields of index 3 need to be filled in the key.
  return t->ChercherCle(3, &cle);
}

std::vector<std::uint32_t> TCoursGenantSession::DeSession(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = Table(base);
  return t != nullptr && session != 0 ? ArticlesReferencantSelonIndex(t, 3, cgChamps[cgSession].Nom, session)
                                      : std::vector<std::uint32_t>{};
}

std::vector<std::uint32_t> TCoursGenantSession::DuCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = Table(base);
  return t != nullptr && cours != 0 ? ArticlesReferencantSelonIndex(t, 4, cgChamps[cgCours].Nom, cours)
                                    : std::vector<std::uint32_t>{};
}

// True does not prove that a record is stored: in a read-only base the default answer is enough.
bool TCoursGenantSession::ExisteOuCree(TNetBase* base, std::uint32_t session, std::uint32_t cours) {
  TypeCoursGenantSession lu;
  return LireOuCreer(base, session, cours, lu);
}

// The article may be used only when the answer is true: after a failed creation it still holds the
// default values.
bool TCoursGenantSession::LireOuCreer(TNetBase* base, std::uint32_t session, std::uint32_t cours,
                                      TypeCoursGenantSession& lu) {
  if (const std::uint32_t n = Chercher(base, session, cours); n != 0) return Lire(base, n, lu);
  lu = TypeCoursGenantSession{};
  lu.SessionConseil = session;
  lu.Cours = cours;
  lu.EstGenant = 1;
  // The caller gets the values a new record would have, with nothing written and no number given
  // to it.
  if (cgConsultation(base)) return true;
  TResultatParCode* r = nullptr;
  std::uint32_t cree = 0;
  const bool ok = CreerCoursGenantSession(base, session, cours, true, &r, 0, &cree);
  // The reason of a failed creation is dropped; the caller only sees false.
  Liberer(r);
  // Read again from the table so that the article is the stored one, with its own number.
  return ok && Lire(base, cree, lu);
}

// The course comes before the session here, the reverse of the neighbouring methods, and both are
// plain numbers, so the compiler will not catch a swap. False means either not hindering or not
// readable.
bool TCoursGenantSession::CoursEstGenant(TNetBase* base, std::uint32_t cours, std::uint32_t session) {
  TypeCoursGenantSession lu;
  return LireOuCreer(base, session, cours, lu) && lu.EstGenant != 0;
}

bool TCoursGenantSession::ChercherGenant(TNetBase* base, std::uint32_t session, bool valeur, std::uint32_t cours) {
  if (const std::uint32_t n = Chercher(base, session, cours); n != 0) {
    TypeCoursGenantSession lu;
    return Lire(base, n, lu) && (lu.EstGenant != 0) == valeur;
  }
  return ExisteOuCree(base, session, cours);
}

// Calls the routine with the places the course takes in the session, one occurrence after another,
// and stops with true as soon as the routine answers true. False covers both a course with no
// place there and a routine that never accepted one.
bool TCoursGenantSession::PlacesCoursDansSession(TNetBase* base, std::uint32_t session, std::uint32_t cours,
                                                 bool annulations,
                                                 const std::function<bool(const TPlacesSession&)>& routine) {
  TypeCours c;
  TypeSessionConseil s;
  if (!TCours::Lire(base, cours, c) || !TSessionConseil::LireArticle(base, session, s)) return false;
  // Only these three states count as having a place; for the others the stored place is not used.
  if (c.Etat != EC_Impose && c.Etat != EC_ToujoursPose && c.Etat != EC_Pose) return false;
  // A council's place is already expressed in its session's grid, so it goes to the routine
  // unconverted, once, and only for the council's own session.
  if (c.StatutCours == SC_ConseilDeClasse) {
    const std::uint32_t conseil = TConseilDeClasse::DuCours(base, cours);
    if (conseil == 0 || TConseilDeClasse::SessionDe(base, conseil) != session) return false;
    return routine(TPlacesSession{c.Place, c.Duree});
  }
  if (c.StatutCours > SC_Permanence) return false;
  // This may create the missing record. Its flag is not looked at: a course marked as not
  // hindering is still placed, and the caller has to filter if it needs to.
  if (!ExisteOuCree(base, session, cours)) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The test on PasParJour also protects the divisions below from a zero divisor.
  if (grille.PasParJour == 0 || c.Place == grille.PlaceNonPlacee) return false;
  // A weekly place counts steps from the start of the week. With 20 steps a day, place 47 is step
  // 47 % 20 = 7 of day 47 / 20 = 2. The step is converted here and the day is handled apart.
  const std::optional<TPlacesSession> places =
      ConvertirVersPlacesSession(s, grille.PasParHeure, c.Place % grille.PasParJour, c.Duree);
  if (!places) return false;
  // The rank among worked days becomes a day number of the week; 7 or more is no weekday and ends
  // the search.
  const std::uint32_t jourCours = JourOuvreNumero(grille, c.Place / grille.PasParJour);
  if (jourCours >= 7) return false;
  // The course's weekday from the session's first day on.
  double x = std::floor(s.DateDebut);
  // Adding 7 before the subtraction keeps the unsigned value from wrapping. For a course on day 1
  // and a session starting on day 4, (1 + 7 - 4) % 7 = 4 days are added; on the same day the sum
  // gives 7 % 7 = 0.
  x += static_cast<double>((jourCours + 7 - TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(x)))) % 7);
  // Left null when cancellations are not asked for, or when the course is not normal teaching; the
  // weekly check in the loop is then skipped.
  TEmploiDuTempsParSemaine* semaines =
      annulations && c.StatutCours == SC_EnseignementNormal && base->Contexte() != nullptr
          ? &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero())
          : nullptr;
  // One step is one week. Both bounds are floored, so the last day counts in full whatever time
  // the dates carry.
  for (; x <= std::floor(s.DateFin); x += 7) {
    const std::int32_t semaine = NumeroSemaineAnnee(x, grille.DebutAnnee);
    if (!c.DomaineCours.Contient(semaine)) continue;
    if (semaines != nullptr) {
      // A domain of this one week: if the course is changed in it, its usual place does not hold
      // and the occurrence is passed over.
      TypeDomaineHebdomadaire une;
      une.Inclure(semaine);
      if (semaines->CoursModifieSurDomaine(cours, une)) continue;
    }
    const std::int32_t jour = JourDeSession(grille, s.DateDebut, x);
    // A negative rank means that the date is not a day of the session.
    if (jour < 0) continue;
    // Days follow one another in the session's grid. With DureeParJour 10, step 3 of day 2 is
    // place 2 * 10 + 3 = 23.
    if (routine(TPlacesSession{static_cast<std::uint32_t>(jour) * s.DureeParJour + places->Place, places->Duree}))
      return true;
  }
  return false;
}

namespace {

constexpr std::uint8_t cgGenreEleve = 5;  // the pupils among the genres of the class services

// The teaching courses of the resources (each with its linked resources, when the base offers
// them), other than the council course, that may hinder the session, filtered as asked.
bool cgCoursGenants(TNetBase* base, std::uint32_t session, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                    std::uint32_t exclu, bool seulementGenants, double date,
                    const std::function<bool(std::uint32_t)>& visite) {
  if (base == nullptr || !TSessionConseil::Existe(base, session)) return false;
  IRessourcesRelations* liees =
      base->Contexte() != nullptr ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources : nullptr;
  // A set, so that a resource given directly and also reached as a linked one is searched once.
  // The links are followed from the given resources only, not from those they add.
  std::set<std::pair<std::uint8_t, std::uint32_t>> toutes;
  for (const auto& [genre, ressource] : ressources) {
    toutes.emplace(genre, ressource);
    if (liees != nullptr)
      (void)liees->ParcourirRessourcesLiees(genre, ressource, {true, true, true}, [&](std::uint8_t g, std::uint32_t r) {
        toutes.emplace(g, r);
        return false;
      });
  }
  // A course that uses several of the resources is visited once, and the visits go by ascending
  // course number.
  std::set<std::uint32_t> cours;
  for (const auto& [genre, ressource] : toutes)
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource))
      cours.insert(TRelationCoursRessource::GetNumeroCours(base, relation));
  for (const std::uint32_t c : cours) {
    TypeCours article;
    if (c == exclu || !TCours::Lire(base, c, article) || !TCoursGenantSession::PeutGener(article)) continue;
    // This test can create the missing record, which then counts as hindering. Without the filter
    // no record is read or made here.
    if (seulementGenants && !TCoursGenantSession::CoursEstGenant(base, c, session)) continue;
    // Date 0 means no filter on the day.
    if (date != 0 && !TConseilDeClasse::CoursALieuLeJour(base, session, date, article)) continue;
    // The visitor ends the search by answering true, and that becomes the result.
    if (visite(c)) return true;
  }
  return false;
}

}  // namespace

bool TCoursGenantSession::CoursGenantsDuConseil(TNetBase* base, std::uint32_t conseil, bool seulementGenants,
                                                double date, const std::function<bool(std::uint32_t)>& visite) {
  // A council without a course has no resources to search from and answers false.
  const std::uint32_t cours = TConseilDeClasse::CoursDe(base, conseil);
  if (cours == 0) return false;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(base, relation, r)) ressources.emplace_back(r.GenreRessource, r.Ressource);
  }
  // The council's own course is left out, since it uses these very resources.
  return cgCoursGenants(base, TConseilDeClasse::SessionDe(base, conseil), ressources, cours, seulementGenants, date,
                        visite);
}

bool TCoursGenantSession::CoursGenantsDeRessource(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                  std::uint32_t ressource, bool seulementGenants, double date,
                                                  const std::function<bool(std::uint32_t)>& visite) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  // The genres accepted here are this method's own codes: 0 for a teacher and 2 for a pupil, who
  // is numbered cgGenreEleve in the class services. Another genre leaves the list empty and
  // answers false.
  if (genre == 0) {
    ressources.emplace_back(GenreProfesseur, ressource);
  } else if (genre == 2 && base != nullptr && base->Contexte() != nullptr) {
    IRessourcesClasses* classes = ServicesClasses(*base->Contexte(), base->GetNumero()).Classes;
    if (classes == nullptr || ressource == classes->NumeroVide(cgGenreEleve)) return false;
    // A pupil is searched through the class and the class parts. A pupil without a class, answered
    // as 0, can still be found through the parts.
    if (const std::uint32_t classe = classes->ClasseDeLEleve(ressource); classe != 0)
      ressources.emplace_back(GenreClasse, classe);
    for (const std::uint32_t partie : classes->PartiesDeLEleve(ressource))
      ressources.emplace_back(GenrePartieDeClasse, partie);
  }
  if (ressources.empty()) return false;
  // Excluding course 0 leaves out no real course, as there is no council here.
  return cgCoursGenants(base, session, ressources, 0, seulementGenants, date, visite);
}

bool CreerCoursGenantSession(TNetBase* base, std::uint32_t session, std::uint32_t cours, bool estGenant,
                             TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursGenantSession, base, "TOrdreCreerCoursGenantSession", mode);
  if (o != nullptr) {
    o->SetCardinal(0, session);
    o->SetCardinal(1, cours);
    o->SetBooleen(2, estGenant);
  }
  // Mode 1 runs the order without going through the creation path, so no number is reported for
  // it.
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  // The number is that of the table's current record, so it has to be read straight after the
  // creation, before anything moves the table.
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreCoursGenantSession, base) : 0;
  return ok;
}

bool SupprimerCoursGenantSession(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  // The flag at rank 0 is the delete order's own parameter, not a field of the record.
  return ExecuterSurArticleGenre(GenreCoursGenantSession, base, cgOrdreSupprimer, numero, resultat, mode,
                                 [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierEstGenantCoursGenantSession(TNetBase* base, std::uint32_t numero, bool estGenant,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreCoursGenantSession, base, "TOrdreModifierEstGenantCoursGenantSession", numero,
                                 resultat, mode, [estGenant](TOrdreDBReseauModal* o) { o->SetBooleen(0, estGenant); });
}

bool CreerCoursGenantsPourSession(TNetBase* base, std::uint32_t session, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreCoursGenantSession, base, "TOrdreCreerCoursGenantsSessionPourSession", mode);
  if (o != nullptr) o->SetCardinal(0, session);
  return ExecuterOrdreGenre(o, resultat);
}

bool CreerCoursGenantsPourToutesSessions(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* sessions = TSessionConseil::Table(base);
  // Without a session table there is nothing to create, which is a success.
  if (sessions == nullptr) return true;
  for (const std::uint32_t s : NumerosSelonIndex(sessions, 0))
    if (!CreerCoursGenantsPourSession(base, s, resultat, mode)) return false;
  return true;
}

bool CreerCoursGenantDansToutesSessions(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat) {
  TypeCours c;
  // A course that cannot be read answers false without a result being filled in, so the caller
  // must not count on one.
  if (!TCours::Lire(base, cours, c)) return false;
  // A father course is replaced by its children, because it may not be recorded itself.
  const std::vector<std::uint32_t> concernes =
      c.Parente == PC_CoursPere ? TCours::GetCoursFils(base, cours) : std::vector<std::uint32_t>{cours};
  TNetGenre* sessions = TSessionConseil::Table(base);
  if (sessions == nullptr) return true;
  for (const std::uint32_t k : concernes) {
    TypeCours article;
    if (!TCours::Lire(base, k, article) || !TCoursGenantSession::PeutGener(article)) continue;
    // Pairs already recorded keep their flag, so the call can be repeated after a failure and
    // resumes with the missing ones.
    for (const std::uint32_t s : NumerosSelonIndex(sessions, 0))
      if (TCoursGenantSession::Chercher(base, s, k) == 0 && !CreerCoursGenantSession(base, s, k, true, resultat, 0))
        return false;
  }
  return true;
}

}  // namespace brevanor
