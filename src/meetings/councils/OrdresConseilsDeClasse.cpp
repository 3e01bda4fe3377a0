#include "meetings/councils/OrdresConseilsDeClasse.h"

#include <algorithm>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using F = FormeOrdre;

TAccesEmploiDuTemps* ocdAcces(TNetBase* base) {
  TAccesEmploiDuTemps* acces =
      base != nullptr && base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Acces
                                                     : nullptr;
  if (acces == nullptr) LeverErreurParCode(5, NumeroAucun);
  return acces;
}

// A write of the access: its failure raises code 5 with the element.
void ocdEcrire(TResultat* r, std::uint32_t element) {
  if (r == nullptr) return;
  Liberer(r);
  LeverErreurParCode(5, element);
}

std::uint32_t ocdPremierCalendrier(TNetBase* base) {
  TNetGenre* t = TCalendrier::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TypeCalendrier c;
    if (TCalendrier::LireArticle(base, n, c) && c.Rang == 1) return n;
  }
  return 0;
}

bool ocdPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

std::uint32_t ocdCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

bool ocdProfesseurExiste(TNetBase* base, std::uint32_t professeur) {
  return ExisteDansGenre(base, TParticipantConseil::NomTable(GPC_Professeur), professeur);
}

// The teacher mandatory in the council (created first when asked and missing); the council
// unplaced when he would then refuse its place.
TResultat* ocdRendreObligatoire(TOrdreDBReseauModal* o) {
  const std::uint32_t n = ocdCible(o);
  const std::uint32_t professeur = o->GetCardinal(0);
  const bool ajouter = o->GetBooleen(1);
  const auto contraintes = static_cast<std::uint8_t>(o->GetEntier(2));
  return o->TraiterForme(ModuleConseilDeClasse, 4, n, [&] {
    TNetBase* base = o->Base();
    if (o->GetErreurConversion() || !ocdProfesseurExiste(base, professeur)) LeverErreurParCode(11, professeur);
    o->AllerAExistant(n);
    TypeConseilDeClasse c;
    std::memcpy(&c, o->Tampon(), sizeof c);
    if (!o->AvecEcriture()) return;
    // A teacher to be added is tested as the mandatory participant he becomes.
    const bool refusee = PlaceRefuseeSiObligatoire(base, n, professeur, contraintes, ajouter);
    TTransactionCoursEtRelationPourConseil transaction(base);
    std::vector<std::uint32_t> relations =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, c.Cours, GenreProfesseur, professeur);
    if (relations.empty()) {
      if (!ajouter) return;
      (void)transaction.CreerRelation(c.Cours, GenreProfesseur, professeur, true);
    }
    for (const std::uint32_t relation : relations) {
      TypeRelationCoursRessource r;
      if (TRelationCoursRessource::Lire(base, relation, r) && r.RessourceObligatoire == 0)
        transaction.RendreRelationObligatoire(relation);
    }
    if (refusee && TCours::Existe(base, c.Cours)) {
      TResultatParCode* refus = nullptr;
      if (!ModifierEtatConseilCoursConseil(base, c.Cours, EC_NonPlace, &refus)) TResultatParCode::LeverSiErreur(refus);
    }
  });
}

// The teacher's participant unavailabilities go, then his relations with the councils of the
// current session.
TResultat* ocdEnleverProfesseur(TOrdreDBReseauModal* o) {
  const std::uint32_t professeur = o->GetCardinal(0);
  return o->TraiterForme(ModuleConseilDeClasse, 4, professeur, [&] {
    TNetBase* base = o->Base();
    if (o->GetErreurConversion()) LeverErreurParCode(11, professeur);
    if (!ocdProfesseurExiste(base, professeur)) LeverErreurParCode(41, professeur);
    if (!o->AvecEcriture()) return;
    const std::vector<std::uint32_t> indispos = TIndisponibiliteParticipantConseil::DeParticipant(base, GPC_Professeur, professeur);
    if (!indispos.empty())
      ExecuterSurReferencants(o, GenreIndisponibiliteParticipantConseil.Nom,
                              "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil", indispos, {}, 4, professeur);
    TNetGenre* sessions = TSessionConseil::Table(base);
    const std::uint32_t session = sessions != nullptr ? TypeQo::ArticleCourant(sessions->Curseur()) : 0;
    TTransactionCoursEtRelationPourConseil transaction(base);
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
    if (genre >= NombreGenresRessources || !ExisteRessource(base, genre, ressource))
      LeverErreurParCode(42, ressource);
    if (!o->AvecEcriture()) return;
    const std::vector<std::uint32_t> relations =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, c.Cours, genre, ressource);
    if (!relations.empty()) TTransactionCoursEtRelationPourConseil(base).SupprimerRelation(relations.front());
  });
}

constexpr TProprieteDeclaree ocdObligatoireP[] = {
    {"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1},
    {"AjouterRessourceDansConseil", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"_ContraintesAPrendreEnCompte", "INTEGER", tkInteger, nullptr, true, -1}};
constexpr const char* ocdProfesseurG[] = {"PROFESSEUR"};
constexpr TProprieteDeclaree ocdProfesseurP[] = {{"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree ocdRessourceP[] = {{"_GenreRessource", "CARDINAL", tkInteger, nullptr, true, -1},
                                                {"NumeroRessource", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* ocdObligatoire1 = "TOrdreRendreObligatoireProfesseurNumeroDansConseilDeClasse";
constexpr const char* ocdObligatoireTableau = "TOrdreRendreObligatoireProfesseurNumeroDansTableauConseilsDeClasse";

constinit const TClasseOrdreGenre ocdOrdres[] = {
    {ocdObligatoire1, &GenreConseilDeClasse, {}, F::Unitaire, -1, nullptr, nullptr, {}, &ocdRendreObligatoire,
     ocdObligatoireP, ocdProfesseurG},
    {ocdObligatoireTableau, &GenreConseilDeClasse, {}, F::Tableau, -1, nullptr, ocdObligatoire1, {}, nullptr,
     ocdObligatoireP, ocdProfesseurG},
    {"TOrdreEnleverProfesseurDesConseils", &GenreConseilDeClasse, {}, F::Table, -1, nullptr, nullptr, {},
     &ocdEnleverProfesseur, ocdProfesseurP, ocdProfesseurG},
    {"TOrdreEnleverDuConseilRessourceNumeroDuGenre", &GenreConseilDeClasse, {}, F::Unitaire, -1, nullptr, nullptr, {},
     &ocdEnleverRessource, ocdRessourceP},
};

}  // namespace

std::uint32_t TTransactionCoursEtRelationPourConseil::CreerCoursConseil(const TypeSessionConseil& session) {
  TNetGenre* t = TCours::Table(Base);
  if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
  TypeCours c = TCours::Vide(Base);
  c.StatutCours = SC_ConseilDeClasse;
  c.Place = PlaceConseilNonPlace;
  c.Etat = EC_NonPlace;
  c.Duree = session.DureeParDefaut;
  c.Periode = 2;
  c.ChoixSemaine = 3;
  c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
  c.DomaineCours = TypeDomaineHebdomadaire{};
  c.DansDomaine = 1;
  c.EstExtrait = 0;
  c.DerniereModif = Base->Contexte() != nullptr ? Base->Contexte()->Maintenant() : 0;
  c.IdentifiantCours = 0;
  c.Calendrier = ocdPremierCalendrier(Base);
  TAccesEmploiDuTemps* acces = ocdAcces(Base);
  std::memcpy(t->Article(), &c, sizeof c);
  ocdEcrire(acces->CreerCoursCourant(), NumeroAucun);
  return NumeroCourantTable(t);
}

std::uint32_t TTransactionCoursEtRelationPourConseil::CreerRelation(std::uint32_t cours, std::uint8_t genre,
                                                                    std::uint32_t ressource, bool obligatoire) {
  TNetGenre* t = TRelationCoursRessource::Table(Base);
  if (t == nullptr) LeverErreurParCode(5, ressource);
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
  TAccesEmploiDuTemps* acces = ocdAcces(Base);
  reinterpret_cast<TypeRelationCoursRessource*>(t->Article())->RessourceObligatoire = 1;
  ocdEcrire(acces->EnregistrerRelationCourante(), relation);
}

void TTransactionCoursEtRelationPourConseil::SupprimerRelation(std::uint32_t relation) {
  TNetGenre* t = TRelationCoursRessource::Table(Base);
  if (t == nullptr || !t->AllerA(relation)) LeverErreurParCode(5, relation);
  ocdEcrire(ocdAcces(Base)->SupprimerRelationCourante(), relation);
}

void InitialiserOrdresConseilsDeClasse() {
  for (const TClasseOrdreGenre& o : ocdOrdres) EnregistrerClasse(o);
}

bool RendreObligatoireProfesseurDansConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                             std::uint32_t professeur, bool ajouter, std::uint8_t contraintes,
                                             TResultatParCode** resultat, std::uint8_t mode,
                                             std::uint32_t* depositionnes) {
  if (depositionnes != nullptr) *depositionnes = 0;
  if (conseils.empty()) return true;
  std::vector<std::uint32_t> places;
  for (const std::uint32_t c : conseils) {
    TypeCours cours;
    if (TCours::Lire(base, TConseilDeClasse::CoursDe(base, c), cours) && ocdPlace(cours.Etat)) places.push_back(c);
  }
  const bool fait = ExecuterSurTableauGenre(GenreConseilDeClasse, base, ocdObligatoireTableau, conseils, resultat, mode,
                                            [&](TOrdreDBReseauModal* o) {
                                              o->SetCardinal(0, professeur);
                                              o->SetBooleen(1, ajouter);
                                              o->SetEntier(2, contraintes);
                                            });
  if (depositionnes != nullptr)
    *depositionnes = static_cast<std::uint32_t>(std::count_if(places.begin(), places.end(), [base](std::uint32_t c) {
      TypeCours cours;
      return TCours::Lire(base, TConseilDeClasse::CoursDe(base, c), cours) && !ocdPlace(cours.Etat);
    }));
  return fait;
}

bool RendreObligatoireProfesseurDansConseilsDeClasse(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                                     bool ajouter, std::uint8_t contraintes,
                                                     TResultatParCode** resultat, std::uint8_t mode,
                                                     std::uint32_t* depositionnes) {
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
