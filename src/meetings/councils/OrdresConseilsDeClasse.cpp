/*
 * Defines and registers the orders that change who takes part in class councils, and the order
 * that creates councils for a list of classes. The public functions build an order by its class
 * name, fill its properties by index and execute it; the matching handler reads the same indexes,
 * checks its input, stops there when the order runs without writing, and otherwise changes the
 * records. Course and relation writes go through TTransactionCoursEtRelationPourConseil, which
 * fills the table's current record and lets the timetable access save it. A failure is raised as a
 * code with the element concerned. Both order tables have to be registered before the public
 * functions can find their orders.
 */
#include "meetings/councils/OrdresConseilsDeClasse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ServicesClasses.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/EquipePedagogique.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using F = FormeOrdre;

// Raises code 5 instead of answering null, whether the base, its context or the access itself is
// absent, so callers use the pointer without a test.
TAccesEmploiDuTemps* ocdAcces(TNetBase* base) {
  TAccesEmploiDuTemps* acces =
      base != nullptr && base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Acces
                                                     : nullptr;
  if (acces == nullptr) LeverErreurParCode(5, NumeroAucun);
  return acces;
}

// A write of the access: its failure raises code 5 with the element.
void ocdEcrire(TResultat* r, std::uint32_t element) {
  // Null means the write succeeded. Another result is freed before the raise, because the raise
  // carries just code 5 and the element.
  if (r == nullptr) return;
  Liberer(r);
  LeverErreurParCode(5, element);
}

// Answers the calendar of rank 1, found by reading the records in the order of index 0. The answer
// is 0 when the table has no cursor or no calendar has that rank.
std::uint32_t ocdPremierCalendrier(TNetBase* base) {
  TNetGenre* t = TCalendrier::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TypeCalendrier c;
    if (TCalendrier::LireArticle(base, n, c) && c.Rang == 1) return n;
  }
  return 0;
}

// The array order compares this test before and after its run to tell which councils lost their
// place, so a state missing here would go unreported.
bool ocdPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

std::uint32_t ocdCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

bool ocdProfesseurExiste(TNetBase* base, std::uint32_t professeur) {
  return ExisteDansGenre(base, TParticipantConseil::NomTable(GPC_Professeur), professeur);
}

// The teacher mandatory in the council (created first when asked and missing); the council
// unplaced when he would then refuse its place.
TResultat* ocdRendreObligatoire(TOrdreDBReseauModal* o) {
  // The properties are read before the body runs, but a failed conversion is tested inside it,
  // where the refusal can name the teacher.
  const std::uint32_t n = ocdCible(o);
  const std::uint32_t professeur = o->GetCardinal(0);
  const bool ajouter = o->GetBooleen(1);
  const auto contraintes = static_cast<std::uint8_t>(o->GetEntier(2));
  return o->TraiterForme(ModuleConseilDeClasse, 4, n, [&] {
    TNetBase* base = o->Base();
    if (o->GetErreurConversion() || !ocdProfesseurExiste(base, professeur)) LeverErreurParCode(11, professeur);
    o->AllerAExistant(n);
    TypeConseilDeClasse c;
    // The record is copied out of the order's buffer, so the steps below keep the council's course
    // number whatever happens to that buffer.
    std::memcpy(&c, o->Tampon(), sizeof c);
    // A run without writing ends here: existence has been checked and nothing has changed.
    if (!o->AvecEcriture()) return;
    // A teacher to be added is tested as the mandatory participant he becomes.
    const bool refusee = PlaceRefuseeSiObligatoire(base, n, professeur, contraintes, ajouter);
    // The refusal was worked out above, before a relation changes, so it describes the council as
    // it stood. Passing ajouter lets a teacher who is not yet in the council be tested too.
    TTransactionCoursEtRelationPourConseil transaction(base);
    std::vector<std::uint32_t> relations =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, c.Cours, GenreProfesseur, professeur);
    if (relations.empty()) {
      // A teacher absent from the council is no error when adding was not asked: the council keeps
      // its relations and its place.
      if (!ajouter) return;
      (void)transaction.CreerRelation(c.Cours, GenreProfesseur, professeur, true);
    }
    // A relation just created is not in this list and was created mandatory, so the loop has
    // nothing to do for it. Relations that are already mandatory are not written again.
    for (const std::uint32_t relation : relations) {
      TypeRelationCoursRessource r;
      if (TRelationCoursRessource::Lire(base, relation, r) && r.RessourceObligatoire == 0)
        transaction.RendreRelationObligatoire(relation);
    }
    // Unplacing comes last, once the teacher is mandatory. If it fails, its own refusal is raised,
    // so the order does not end as a success with the council still on a refused place.
    if (refusee && TCours::Existe(base, c.Cours)) {
      TResultatParCode* refus = nullptr;
      if (!ModifierEtatConseilCoursConseil(base, c.Cours, EC_NonPlace, &refus)) TResultatParCode::LeverSiErreur(refus);
    }
  });
}

// The teacher's participant unavailabilities go, then his relations with the councils of the
// current session.
TResultat* ocdEnleverProfesseur(TOrdreDBReseauModal* o) {
  // The order works on the whole table, so its element is the teacher and not a council.
  const std::uint32_t professeur = o->GetCardinal(0);
  return o->TraiterForme(ModuleConseilDeClasse, 4, professeur, [&] {
    TNetBase* base = o->Base();
    if (o->GetErreurConversion()) LeverErreurParCode(11, professeur);
    if (!ocdProfesseurExiste(base, professeur)) LeverErreurParCode(41, professeur);
    if (!o->AvecEcriture()) return;
    const std::vector<std::uint32_t> indispos = TIndisponibiliteParticipantConseil::DeParticipant(base, GPC_Professeur, professeur);
    // These records belong to another genre and are deleted by that genre's own array order. The
    // call is skipped when the teacher has none.
    if (!indispos.empty())
      ExecuterSurReferencants(o, GenreIndisponibiliteParticipantConseil.Nom,
                              "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil", indispos, {}, 4, professeur);
    TNetGenre* sessions = TSessionConseil::Table(base);
    // The session is the current record of the session table's cursor, so the result depends on
    // what is selected there. Councils of other sessions keep the teacher.
    const std::uint32_t session = sessions != nullptr ? TypeQo::ArticleCourant(sessions->Curseur()) : 0;
    TTransactionCoursEtRelationPourConseil transaction(base);
    // A teacher may have several relations with one course, and each of them is deleted. A council
    // without him gives an empty list and is passed over.
    for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session))
      for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursPourRessource(
               base, TConseilDeClasse::CoursDe(base, conseil), GenreProfesseur, professeur))
        transaction.SupprimerRelation(relation);
  });
}

TResultat* ocdEnleverRessource(TOrdreDBReseauModal* o) {
  const std::uint32_t n = ocdCible(o);
  const auto genre = static_cast<std::uint8_t>(o->GetCardinal(0));
  const std::uint32_t ressource = o->GetCardinal(1);
  return o->TraiterForme(ModuleConseilDeClasse, 4, n, [&] {
    TNetBase* base = o->Base();
    o->AllerAExistant(n);
    TypeConseilDeClasse c;
    std::memcpy(&c, o->Tampon(), sizeof c);
    // The range test comes first, so ExisteRessource is not called with a genre outside the known
    // ones.
    if (genre >= NombreGenresRessources || !ExisteRessource(base, genre, ressource))
      LeverErreurParCode(42, ressource);
    if (!o->AvecEcriture()) return;
    const std::vector<std::uint32_t> relations =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, c.Cours, genre, ressource);
    // A resource that is not in the council leaves it unchanged and raises nothing.
    if (!relations.empty()) TTransactionCoursEtRelationPourConseil(base).SupprimerRelation(relations.front());
  });
}

// The position of a property is its index: 0 the teacher, 1 the adding, 2 the constraints.
// ocdRendreObligatoire reads by these indexes and RendreObligatoireProfesseurDansConseils writes
// by them, so a reordering must be made in the three places together.
constexpr TProprieteDeclaree ocdObligatoireP[] = {
    {"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1},
    {"AjouterRessourceDansConseil", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"_ContraintesAPrendreEnCompte", "INTEGER", tkInteger, nullptr, true, -1}};
constexpr const char* ocdProfesseurG[] = {"PROFESSEUR"};
constexpr TProprieteDeclaree ocdProfesseurP[] = {{"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1}};
// Here index 0 is the resource genre and index 1 its number, as ocdEnleverRessource and
// EnleverRessourceDuConseil both expect.
constexpr TProprieteDeclaree ocdRessourceP[] = {{"_GenreRessource", "CARDINAL", tkInteger, nullptr, true, -1},
                                                {"NumeroRessource", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* ocdObligatoire1 = "TOrdreRendreObligatoireProfesseurNumeroDansConseilDeClasse";
constexpr const char* ocdObligatoireTableau = "TOrdreRendreObligatoireProfesseurNumeroDansTableauConseilsDeClasse";

// The array form over its councils; the councils it had to un-place make its answer.
TResultat* ocdRendreObligatoireDansTableau(TOrdreDBReseauModal* o) {
  auto* t = static_cast<TOrdreGenreTableau*>(o);
  TNetBase* base = o->Base();
  t->ListeReponse.clear();
  // The councils placed before the run are noted first, because afterwards their earlier state can
  // no longer be read. A council whose course cannot be read is left out.
  std::vector<std::uint32_t> places;
  if (TArrayOfNumero* conseils = t->GetTableau())
    for (std::int32_t i = 0; i < conseils->NombreElements(); ++i) {
      const std::uint32_t c = conseils->ElementDeRang(i);
      TypeCours cours;
      if (TCours::Lire(base, TConseilDeClasse::CoursDe(base, c), cours) && ocdPlace(cours.Etat)) places.push_back(c);
    }
  TResultat* r = t->TraiterSelonForme();
  // A council answers when it was placed before and is not placed now. With councils 4, 7 and 7
  // placed at first and 7 unplaced by the run, the search in ListeReponse keeps the second 7 out
  // and the answer is 7 alone.
  for (const std::uint32_t c : places) {
    TypeCours cours;
    if (TCours::Lire(base, TConseilDeClasse::CoursDe(base, c), cours) && !ocdPlace(cours.Etat) &&
        std::find(t->ListeReponse.begin(), t->ListeReponse.end(), c) == t->ListeReponse.end())
      t->ListeReponse.push_back(c);
  }
  return r;
}

// The order run and freed, the records it answers with kept.
bool ocdExecuterAvecReponse(TOrdreDBReseauModal* ordre, TResultatParCode** resultat,
                            std::vector<std::uint32_t>& reponse) {
  // Both outputs are reset before the null test, so a caller whose order could not be built gets
  // false, no refusal and an empty list.
  if (resultat != nullptr) *resultat = nullptr;
  reponse.clear();
  if (ordre == nullptr) return false;
  // The order is owned from here and freed on return, which is why its answer is copied out before
  // then.
  TPossede<TOrdreDBReseauModal> o(ordre);
  TResultat* r = o->Executer();
  // The creation and array forms each have their own ListeReponse. The cast that does not match
  // gives null and is passed over.
  if (const auto* c = dynamic_cast<const TOrdreGenreCreation*>(o.get())) reponse = c->ListeReponse;
  if (const auto* t = dynamic_cast<const TOrdreGenreTableau*>(o.get())) reponse = t->ListeReponse;
  const bool succes = TResultatParCode::Succes(r, resultat);
  // A handler may have listed records before it failed. If the third of three classes is refused,
  // the list already holds two councils that the transaction undoes, so it is emptied.
  if (!succes) reponse.clear();
  return succes;
}

// The array entry names the unitary order and shares its property table, so the two must keep the
// same properties. The constinit table is ready before dynamic initialisation runs, whatever the
// order of the translation units.
constinit const TClasseOrdreGenre ocdOrdres[] = {
    {ocdObligatoire1, &GenreConseilDeClasse, {}, F::Unitaire, -1, nullptr, nullptr, {}, &ocdRendreObligatoire,
     ocdObligatoireP, ocdProfesseurG},
    {ocdObligatoireTableau, &GenreConseilDeClasse, {}, F::Tableau, -1, nullptr, ocdObligatoire1, {},
     &ocdRendreObligatoireDansTableau, ocdObligatoireP, ocdProfesseurG, false, false, false, nullptr, nullptr,
     "CONSEILDECLASSE"},
    {"TOrdreEnleverProfesseurDesConseils", &GenreConseilDeClasse, {}, F::Table, -1, nullptr, nullptr, {},
     &ocdEnleverProfesseur, ocdProfesseurP, ocdProfesseurG},
    {"TOrdreEnleverDuConseilRessourceNumeroDuGenre", &GenreConseilDeClasse, {}, F::Unitaire, -1, nullptr, nullptr, {},
     &ocdEnleverRessource, ocdRessourceP},
};

}  // namespace

std::uint32_t TTransactionCoursEtRelationPourConseil::CreerCoursConseil(const TypeSessionConseil& session) {
  TNetGenre* t = TCours::Table(Base);
  if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
  // The course is prepared in a local record and copied to the table's article just before the
  // write, so a raise in between leaves the article untouched.
  TypeCours c = TCours::Vide(Base);
  c.StatutCours = SC_ConseilDeClasse;
  // Place and state are set together: a course marked EC_NonPlace carries the special place value,
  // not a place of the grid.
  c.Place = PlaceConseilNonPlace;
  c.Etat = EC_NonPlace;
  c.Duree = session.DureeParDefaut;
  c.Periode = 2;
  c.ChoixSemaine = 3;
  // The potential weeks cover the whole year while the course's own weeks start empty, since the
  // council has no place yet.
  c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
  c.DomaineCours = TypeDomaineHebdomadaire{};
  c.DansDomaine = 1;
  c.EstExtrait = 0;
  // The 0 is never saved: without a context, ocdAcces raises below before the record is written.
  c.DerniereModif = Base->Contexte() != nullptr ? Base->Contexte()->Maintenant() : 0;
  c.IdentifiantCours = 0;
  c.Calendrier = ocdPremierCalendrier(Base);
  TAccesEmploiDuTemps* acces = ocdAcces(Base);
  std::memcpy(t->Article(), &c, sizeof c);
  ocdEcrire(acces->CreerCoursCourant(), NumeroAucun);
  // The number is read straight after the creation, while the new record is still the table's
  // current one. A move of the table in between would give another number.
  return NumeroCourantTable(t);
}

std::uint32_t TTransactionCoursEtRelationPourConseil::CreerRelation(std::uint32_t cours, std::uint8_t genre,
                                                                    std::uint32_t ressource, bool obligatoire) {
  TNetGenre* t = TRelationCoursRessource::Table(Base);
  if (t == nullptr) LeverErreurParCode(5, ressource);
  // As for the course, the record is completed locally and the access obtained before the article
  // is overwritten. The relation holds for the whole year, whatever weeks were used to choose the
  // teachers.
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(Base);
  r.Cours = cours;
  r.Ressource = ressource;
  r.GenreRessource = genre;
  r.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
  r.RessourceObligatoire = obligatoire ? 1 : 0;
  TAccesEmploiDuTemps* acces = ocdAcces(Base);
  std::memcpy(t->Article(), &r, sizeof r);
  ocdEcrire(acces->CreerRelationCourante(), ressource);
  return NumeroCourantTable(t);
}

void TTransactionCoursEtRelationPourConseil::RendreRelationObligatoire(std::uint32_t relation) {
  TNetGenre* t = TRelationCoursRessource::Table(Base);
  if (t == nullptr || !t->AllerA(relation)) LeverErreurParCode(5, relation);
  // The access is obtained before the article is touched. The save acts on the current record, so
  // nothing may move the table between AllerA and the save.
  TAccesEmploiDuTemps* acces = ocdAcces(Base);
  reinterpret_cast<TypeRelationCoursRessource*>(t->Article())->RessourceObligatoire = 1;
  ocdEcrire(acces->EnregistrerRelationCourante(), relation);
}

void TTransactionCoursEtRelationPourConseil::SupprimerRelation(std::uint32_t relation) {
  TNetGenre* t = TRelationCoursRessource::Table(Base);
  // The deletion acts on the current record, so the table must first stand on this relation. A
  // number that cannot be reached raises code 5 rather than deleting another relation.
  if (t == nullptr || !t->AllerA(relation)) LeverErreurParCode(5, relation);
  ocdEcrire(ocdAcces(Base)->SupprimerRelationCourante(), relation);
}

// Declared here because its definition stands further down, after the creation order that it
// registers.
void InitialiserNouveauxConseilsDeClasse();
void InitialiserOrdresConseilsDeClasse() {
  for (const TClasseOrdreGenre& o : ocdOrdres) EnregistrerClasse(o);
  InitialiserNouveauxConseilsDeClasse();
}

bool RendreObligatoireProfesseurDansConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                             std::uint32_t professeur, bool ajouter, std::uint8_t contraintes,
                                             TResultatParCode** resultat, std::uint8_t mode,
                                             std::uint32_t* depositionnes) {
  // Set before the early return, so the caller reads 0 and not an old count when there is nothing
  // to do.
  if (depositionnes != nullptr) *depositionnes = 0;
  // An empty list is a success and builds no order.
  if (conseils.empty()) return true;
  TNetGenre* t = TConseilDeClasse::Table(base);
  // The array stays owned here and outlives the order, which ocdExecuterAvecReponse frees before
  // this function returns.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t c : conseils) (void)tableau->Ajouter(c);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreConseilDeClasse, ocdObligatoireTableau, t, mode, tableau.get()) : nullptr;
  if (o != nullptr) {
    o->SetCardinal(0, professeur);
    o->SetBooleen(1, ajouter);
    o->SetEntier(2, contraintes);
  }
  std::vector<std::uint32_t> depositionnesListe;
  const bool fait = ocdExecuterAvecReponse(o, resultat, depositionnesListe);
  // After a failure the list has been emptied, so the count is 0.
  if (depositionnes != nullptr) *depositionnes = static_cast<std::uint32_t>(depositionnesListe.size());
  return fait;
}

bool RendreObligatoireProfesseurDansConseilsDeClasse(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                                     bool ajouter, std::uint8_t contraintes,
                                                     TResultatParCode** resultat, std::uint8_t mode,
                                                     std::uint32_t* depositionnes) {
  // When the class has no council in this list, the call answers true with a count of 0.
  return RendreObligatoireProfesseurDansConseils(base, TConseilDeClasse::ConseilsAVenirDeClasse(base, classe),
                                                 professeur, ajouter, contraintes, resultat, mode, depositionnes);
}

bool EnleverProfesseurDesConseils(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreConseilDeClasse, base, "TOrdreEnleverProfesseurDesConseils", mode);
  if (o != nullptr) o->SetCardinal(0, professeur);
  return ExecuterOrdreGenre(o, resultat);
}

bool EnleverRessourceDuConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t ressource,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreConseilDeClasse, base, "TOrdreEnleverDuConseilRessourceNumeroDuGenre", conseil,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, genre);
                                   o->SetCardinal(1, ressource);
                                 });
}

}  // namespace brevanor

namespace brevanor {

std::vector<TPlagePlaces> IndisponibilitesNouveauConseil(TNetBase* base, const TypeSessionConseil& session) {
  std::vector<TPlagePlaces> plages;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::int64_t v = session.DureeParJour, w = session.PlacesParSequence, b = session.PlaceRelativeAZoZ;
  const std::int64_t c = grille.PasParHeure, m = grille.FinMatin, a = grille.DebutApresMidi;
  // A negative number of places is taken as 0, which makes ajouter drop every range.
  const std::int64_t places = std::max<std::int32_t>(session.PlacesDansSession, 0);
  // w and c are divisors below, and a day without places has nothing to mark, so a zero in one of
  // them ends with no range.
  if (v == 0 || w == 0 || c == 0) return plages;
  // Cuts a range at the session's last place and drops it when nothing remains. With 70 places, 56
  // to 79 becomes 56 to 69, and a range starting at 80 is dropped. The bounds stay signed until
  // this test, so a negative one is seen before the conversion to unsigned.
  const auto ajouter = [&](std::int64_t debut, std::int64_t fin) {
    fin = std::min(fin, places - 1);
    if (debut >= 0 && debut <= fin) plages.push_back({static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(fin)});
  };
  // g counts open days, not calendar days: a closed day has no places and is skipped before the
  // increment. After an open Friday with g = 0 and a closed weekend, an open Monday has g = 1 and
  // starts at place v.
  std::int64_t g = 0;
  // The time of day is dropped from both dates and the last day is included.
  for (double d = std::floor(session.DateDebut); d <= std::floor(session.DateFin); d += 1) {
    const std::uint32_t jour =
        TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(d)));
    if (!grille.JourOuvre(jour)) continue;
    const bool matinLibre = !grille.DemiJourneeOuvree[jour][0], apresMidiLibre = !grille.DemiJourneeOuvree[jour][1];
    // w places stand for c grid steps. With v = 40, w = 4, b = 16, c = 2, a = 28 and g = 1, the
    // day ends at 8 + 10 = 18, after 14, so the range runs from 40 to 12 / 2 * 4 + 40 - 1 = 63.
    // With v = 20 the day ends at 13, before the afternoon, and is blocked whole, 20 to 39. A day
    // starting at or after a has no morning to block.
    if (matinLibre && b < a)
      ajouter(v * g, b / c + v / w < a / c ? v * (g + 1) - 1 : (a - b) / c * w + v * g - 1);
    // With the same values and m = 24, the day goes on to step 36, past the morning's end, so the
    // range starts at 40 + 8 / 2 * 4 = 56 and ends at 79. A day that starts at or after m is
    // blocked from its first place.
    if (apresMidiLibre && m < b + (v / w) * c) ajouter(v * g + (b < m ? (m - b) / c * w : 0), v * (g + 1) - 1);
    ++g;
  }
  return plages;
}

namespace {

// The refusal of a step of the creation: 5 with the class, the step's own refusal kept to be
// attached.
[[noreturn]] void ocdRefusEtape(TResultatParCode* refus, TResultatParCode*& sousRefus, std::uint32_t classe) {
  // The refusal is handed over before the raise, since nothing runs after it. It then belongs to
  // the caller, which frees it.
  sousRefus = refus;
  LeverErreurParCode(5, classe);
}

// The council of the class in the session (0: none).
std::uint32_t ocdConseilDeClasseDansSession(TNetBase* base, std::uint32_t classe, std::uint32_t session) {
  for (const std::uint32_t c : TConseilDeClasse::ListerConseilsDeClasse(base, classe))
    if (TConseilDeClasse::SessionDe(base, c) == session) return c;
  return 0;
}

// The course and its class relation come first because the council is created on that course; the
// unavailabilities and convocations then need the council's number. Nothing is undone here after a
// failure: that is left to the order's transaction.
void ocdCreerConseilDeClasse(TNetBase* base, const TParamCreationConseil& p, const TypeDomaineHebdomadaire& semaines,
                             const TypeSessionConseil& session, std::uint32_t classe, std::vector<std::uint32_t>& crees,
                             TResultatParCode*& sousRefus) {
  TypeClasse article;
  if (!TAccesClasses::LireArticle(base, classe, article)) LeverErreurParCode(54, classe);
  TTransactionCoursEtRelationPourConseil transaction(base);
  const std::uint32_t cours = transaction.CreerCoursConseil(session);
  (void)transaction.CreerRelation(cours, GenreClasse, classe, true);
  TResultatParCode* refus = nullptr;
  std::uint32_t conseil = 0;
  if (!CreerConseilDeClasse(base, p.Session, cours, &refus, 0, &conseil) || conseil == 0) ocdRefusEtape(refus, sousRefus, classe);
  // Listed as soon as it exists, so a later step may fail with the number already in the list.
  // ocdExecuterAvecReponse empties the list in that case.
  crees.push_back(conseil);
  for (const TPlagePlaces& plage : IndisponibilitesNouveauConseil(base, session))
    if (!CreerIndisponibiliteConseil(base, conseil, plage.Debut, plage.Fin, &refus)) ocdRefusEtape(refus, sousRefus, classe);
  // The teachers, each once.
  const std::uint32_t presence = p.SessionPourPresence != 0 ? ocdConseilDeClasseDansSession(base, classe, p.SessionPourPresence) : 0;
  const std::uint32_t coursPresence = TConseilDeClasse::CoursDe(base, presence);
  // A set, because the main teachers added below are often in the team already, and a second
  // insertion must not give a second relation.
  std::set<std::uint32_t> professeurs;
  // The whole team wins over the reference session, and the weeks count only when neither is
  // asked. With a reference session in which the class has no council, the main teachers alone
  // remain.
  if (p.AvecTouteLEquipe) {
    professeurs = EquipePedagogiqueDeRessource(base, GenreClasse, classe, TypeDomaineHebdomadaire::AnneeEntiere());
  } else if (p.SessionPourPresence != 0) {
    if (coursPresence != 0)
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, coursPresence, GenreProfesseur))
        professeurs.insert(TRelationCoursRessource::GetNumeroRessource(base, r));
  } else {
    professeurs = EquipePedagogiqueDeRessource(base, GenreClasse, classe, semaines);
  }
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  // Main teachers are added even when the chosen source does not hold them. An unset one, 0 or the
  // empty teacher's number, is left out, and the same teacher named twice counts once.
  const std::set<std::uint32_t> principaux{article.ProfPrincipal, article.ProfPrincipal2};
  for (const std::uint32_t pp : principaux)
    if (pp != 0 && pp != vide) professeurs.insert(pp);
  for (const std::uint32_t professeur : professeurs) {
    if (professeur == 0 || professeur == vide) continue;
    // Mandatory unless the reference council says otherwise. A teacher whose relation there has
    // RessourceObligatoire at 0 becomes optional here; one who was not in it stays mandatory, and
    // so does a main teacher whatever that relation holds.
    bool obligatoire = true;
    if (p.ConserverCritereObligatoire && coursPresence != 0 && !principaux.contains(professeur)) {
      const std::vector<std::uint32_t> r =
          TRelationCoursRessource::RelationsDuCoursPourRessource(base, coursPresence, GenreProfesseur, professeur);
      TypeRelationCoursRessource lue;
      if (!r.empty() && TRelationCoursRessource::Lire(base, r.front(), lue)) obligatoire = lue.RessourceObligatoire != 0;
    }
    (void)transaction.CreerRelation(cours, GenreProfesseur, professeur, obligatoire);
  }
  // The class's delegate students.
  IRessourcesClasses* services =
      base->Contexte() != nullptr ? ServicesClasses(*base->Contexte(), base->GetNumero()).Classes : nullptr;
  std::vector<std::uint32_t> delegues;
  (void)eleve::PourChaque(base, 0, eleve::AjouterEleveDelegue(delegues));
  // The delegates are gathered without regard to class, so they are filtered here. The convocation
  // is created inside the condition, after the class test, so it is not attempted for other
  // classes. Without the class service no student is convoked and nothing is raised.
  for (const std::uint32_t eleve : delegues)
    if (services != nullptr && services->ClasseDeLEleve(eleve) == classe &&
        !CreerConvocationConseil(base, conseil, GPC_Eleve, eleve, &refus))
      ocdRefusEtape(refus, sousRefus, classe);
}

}  // namespace

namespace {

// The weeks of the periods (none without a period).
TypeDomaineHebdomadaire ocdSemainesDesPeriodes(TNetBase* base, const std::vector<std::uint32_t>& periodes) {
  // The periods are united, so an overlap does no harm: weeks 1 to 10 and 8 to 20 give 1 to 20.
  TypeDomaineHebdomadaire semaines{};
  for (const std::uint32_t periode : periodes) {
    const TypeDomaineHebdomadaire d = TPeriode::GetDomaine(base, periode);
    for (std::int32_t k = PremiereSemaineAnnee; k <= DerniereSemaineAnnee; ++k)
      if (d.Contient(k)) semaines.Inclure(k);
  }
  return semaines;
}

// The councils of the order's classes, the whole order one transaction of the order path: a
// refusal undoes every council made.
TResultat* ocdNouveauxConseils(TOrdreDBReseauModal* o) {
  // The cast relies on the order being registered in the F::Creer form; another form would make it
  // invalid.
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  TParamCreationConseil p;
  p.Session = o->GetCardinal(0);
  p.SessionPourPresence = o->GetCardinal(1);
  p.AvecTouteLEquipe = o->GetBooleen(2);
  p.ConserverCritereObligatoire = o->GetBooleen(3);
  p.Classes = creation->Tableau;
  // The weeks travel as an Int64, packed by CreerNouveauxConseils with the inverse conversion.
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisInt64(o->GetInt64(4));
  return o->TraiterForme(ModuleConseilDeClasse, 5, NumeroAucun, [&] {
    if (o->GetErreurConversion()) LeverErreurParCode(11, NumeroAucun);
    TNetBase* base = o->Base();
    TypeSessionConseil session;
    if (!TSessionConseil::LireArticle(base, p.Session, session)) LeverErreurParCode(58, p.Session);
    // 0 means that no reference session is wanted, so it is not looked up.
    if (p.SessionPourPresence != 0 && !TSessionConseil::Existe(base, p.SessionPourPresence))
      LeverErreurParCode(58, p.SessionPourPresence);
    // The classes are checked before the first write, so an unknown one is refused with 54 without
    // creating anything, even when the order runs only to check.
    for (const std::uint32_t classe : p.Classes)
      if (!TAccesClasses::Existe(base, classe)) LeverErreurParCode(54, classe);
    if (!o->AvecEcriture()) return;
    std::vector<std::uint32_t>& faits = creation->ListeReponse;
    faits.clear();
    for (const std::uint32_t classe : p.Classes) {
      // Declared outside the try so that the handler can still reach and free it. The raise also
      // leaves the loop, so the classes after a refused one are not attempted.
      TResultatParCode* sousRefus = nullptr;
      try {
        ocdCreerConseilDeClasse(base, p, semaines, session, classe, faits, sousRefus);
      } catch (const TExceptionInfosResultatParCode&) {
        // 5 with the class whose council failed.
        Liberer(sousRefus);
        LeverErreurParCode(5, classe);
      }
    }
  });
}

// The indexes 0 to 4 are shared by ocdNouveauxConseils, which reads them, and
// CreerNouveauxConseils, which writes them.
constexpr TProprieteDeclaree ocdNouveauxP[] = {
    {"NumeroSession", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroSessionPourPresence", "CARDINAL", tkInteger, nullptr, true, -1},
    {"AvecTouteLEquipe", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"ConserverCritereObligatoire", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"_SemainesDesPeriodes", "Int64", tkInt64, nullptr, true, -1}};
constexpr const char* ocdNouveauxG[] = {"SESSIONCONSEIL", "SESSIONCONSEIL"};
constexpr const char* ocdNouveaux = "TOrdreNouveauConseilsDeClasse";
constinit const TClasseOrdreGenre ocdNouveauxLigne{
    ocdNouveaux, &GenreConseilDeClasse, {}, F::Creer, -1, nullptr, nullptr, {}, &ocdNouveauxConseils,
    ocdNouveauxP, ocdNouveauxG, false, false, false, "CLASSE", nullptr, "CONSEILDECLASSE"};

}  // namespace

void InitialiserNouveauxConseilsDeClasse() { EnregistrerClasse(ocdNouveauxLigne); }

bool CreerNouveauxConseils(TNetBase* base, const TParamCreationConseil& p, TResultatParCode** resultat,
                           std::vector<std::uint32_t>* crees) {
  if (crees != nullptr) crees->clear();
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreConseilDeClasse, base, ocdNouveaux, 0);
  if (o != nullptr) {
    o->SetCardinal(0, p.Session);
    o->SetCardinal(1, p.SessionPourPresence);
    o->SetBooleen(2, p.AvecTouteLEquipe);
    o->SetBooleen(3, p.ConserverCritereObligatoire);
    // The order carries the united weeks and not the periods, which are therefore read from the
    // base here, before it runs.
    o->SetInt64(4, TMethodesDomaine::VersInt64(ocdSemainesDesPeriodes(base, p.Periodes)));
    static_cast<TOrdreGenreCreation*>(o)->Tableau = p.Classes;
  }
  std::vector<std::uint32_t> faits;
  if (!ocdExecuterAvecReponse(o, resultat, faits)) return false;
  // Filled after a success alone; on a refusal the caller's list stays empty, as cleared at the
  // start.
  if (crees != nullptr) *crees = std::move(faits);
  return true;
}

}  // namespace brevanor
