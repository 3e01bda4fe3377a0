// The councils as the composed program gives them to the councils calculation over its main
// base: the current council session and its councils, the council courses' fields and the
// council order, the base's calendar, the lessons that hinder a council and their rows in the
// session's day; the council sessions the session times check; and the conversion's council
// and meeting steps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "app/application/GroupeConseil.h"
#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "core/objects/Classe.h"
#include "core/services/Qo.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "engine/constraints/councils/SourceConseils.h"
#include "model/conversion/ConversionEtapesC.h"
#include "model/conversion/ServicesConversion.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/EquipePedagogique.h"
#include "model/courses/ServicesClasses.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/meetings/Rencontres.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetQo.h"
#include "platform/Dates.h"
#include "app/windows/Impression.h"
#include "meetings/ui/councils/CibleMailConseils.h"
#include "meetings/ui/councils/FicheImpressionEmploiConseils.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/courses/ProceduresProfesseur.h"
#include "platform/Courrier.h"
#include "print/framework/CiblesRapport.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/FicheHTML.h"
#include "print/timetables/EmailEmploiSmtp.h"
#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "print/timetables/ConseilsImp.h"
#include "ui/engine/FicheCalculConseils.h"
#include "ui/resources/CommandesClasses.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/ProfesseursPrincipaux.h"

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

bool Reussi(bool ok, TResultatParCode* r) {
  const bool sans = r == nullptr;
  delete r;
  return ok && sans;
}

class SourcesConseilsProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    Base = &Ouvrir();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.PourcentPeres = 0;
    Decrire(d);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_GE(Ecole.Professeurs.size(), 2u);
    Grille = GrilleDeBase(Base);
    ASSERT_GE(Grille.PasParJour, 8u);
    // A session from the third Monday of the year to the Friday after it, four places a day
    // after the timetable day's first two steps, one place per step.
    Lundi = std::floor(Grille.DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(Lundi) != 2) Lundi += 1;
    TResultatParCode* r = nullptr;
    (void)CreerPeriodesSessionConseilParDefaut(Base, &r);
    delete r;
    r = nullptr;
    const TValeursSessionConseil v{.DateDebut = Lundi, .DateFin = Lundi + 4, .PlaceRelativeAZoZ = 2,
                                   .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 4,
                                   .JoursDansSession = 5, .PlacesDansSession = 20};
    ASSERT_TRUE(Reussi(CreerSessionConseil(Base, "Hiver", v, &r, 0, &Session), r));
  }
  // What a suite adds to the school.
  virtual void Decrire(essai::TDescriptionEcole&) {}
  TContexteApplication& Contexte() { return *Base->Contexte(); }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(Contexte(), Base->GetNumero()); }
  // A weekly lesson of two steps of the teacher, placed unless no place is given.
  std::uint32_t Lecon(std::uint32_t professeur, std::optional<std::uint32_t> place) {
    const std::uint32_t profs[] = {professeur};
    const std::uint32_t c = CreerUnCoursSimple(Edt(), 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 2, Ecole.Matieres[0], 0,
                                               GenreProfesseur, profs);
    EXPECT_NE(c, 0u);
    if (place) EXPECT_EQ(PlacerCours(Edt(), c, *place, PS_SemaineAB, TDH::AnneeEntiere(), 0, 0).Refuse, 0);
    return c;
  }
  // A council course of the teacher, not placed, and its council in the session.
  std::uint32_t CoursConseil(std::uint32_t professeur) {
    const std::uint32_t cours = CoursConseilSeul(professeur);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(Reussi(CreerConseilDeClasse(Base, Session, cours, &r), r));
    return cours;
  }
  // The same without its council.
  std::uint32_t CoursConseilSeul(std::uint32_t professeur) {
    const std::uint32_t modele = Lecon(professeur, std::nullopt);
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, modele, c));
    c.StatutCours = SC_ConseilDeClasse;
    c.Etat = EC_NonPlace;
    c.Place = PlaceConseilNonPlace;
    c.Duree = 1;
    TNetGenre* t = TCours::Table(Base);
    std::memcpy(t->Article(), &c, sizeof c);
    TResultat* erreur = ServicesEmploiDuTemps(Contexte(), Base->GetNumero()).Acces->CreerCoursCourant();
    EXPECT_EQ(erreur, nullptr);
    Liberer(erreur);
    const std::uint32_t cours = TypeQo::ArticleCourant(t->Curseur());
    const std::uint32_t cible[] = {cours};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(Edt(), cible, GenreProfesseur, {}, {professeur}, TDH::AnneeEntiere())));
    return cours;
  }
  // A president, made president of those council courses.
  std::uint32_t President(std::initializer_list<std::uint32_t> cours) {
    std::uint32_t president = 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(Reussi(CreerPresidentConseil(Base, "Durand", &r, 0, &president), r));
    for (const std::uint32_t k : cours) {
      r = nullptr;
      EXPECT_TRUE(Reussi(ModifierPresidentConseilCoursConseil(Base, k, president, &r), r));
    }
    return president;
  }
  // An other participant convoked to the council of that course.
  std::uint32_t Convoque(std::uint32_t cours, const char* nom) {
    std::uint32_t autre = 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(Reussi(CreerAutreParticipantConseil(Base, nom, "Anne", &r, 0, &autre), r));
    r = nullptr;
    EXPECT_TRUE(Reussi(CreerConvocationConseil(Base, TConseilDeClasse::DuCours(Base, cours), GPC_Autre, autre, &r), r));
    return autre;
  }
  void IndisponibleParticipant(std::uint8_t genre, std::uint32_t participant, std::uint32_t debut, std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(
        Reussi(AjouterIndisponibiliteAuParticipantConseil(Base, Session, genre, participant, debut, fin, &r), r));
  }
  void IndisponibleConseil(std::uint32_t cours, std::uint32_t debut, std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(Reussi(AjouterIndisponibiliteConseil(Base, TConseilDeClasse::DuCours(Base, cours), debut, fin, &r), r));
  }
  // Whether the course's only relation is mandatory, written as the council orders would.
  void Obligatoire(std::uint32_t cours, bool obligatoire) {
    const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCours(Base, cours);
    ASSERT_EQ(relations.size(), 1u);
    TypeRelationCoursRessource relation;
    ASSERT_TRUE(TRelationCoursRessource::Lire(Base, relations[0], relation));
    relation.RessourceObligatoire = obligatoire ? 1 : 0;
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(Base)->Curseur(), relations[0], &relation));
  }
  std::unique_ptr<ISourcesCalculConseils> Sources() {
    (void)TypeQo::AllerA(TSessionConseil::Table(Base)->Curseur(), Session);
    return SourcesCalculConseils(Contexte(), Base->GetNumero());
  }

  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TGrilleSemaine Grille;
  double Lundi = 0;
  std::uint32_t Session = 0;
};

// The sources read the session made current and its councils; a lesson is no council, and
// a session of another number holds none of them. The teacher's councils are found through
// his relations; the president's only once he presides a council of the session.
TEST_F(SourcesConseilsProgramme, TheCalculationReadsTheCurrentSessionAndItsCouncils) {
  const std::uint32_t premier = CoursConseil(Ecole.Professeurs[0]), second = CoursConseil(Ecole.Professeurs[1]);
  const std::uint32_t lecon = Lecon(Ecole.Professeurs[0], 2);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  EXPECT_EQ(sources->SessionSelectionnee(), Session);
  ISourceConseils& conseils = sources->Conseils();
  TSessionConseilMoteur s;
  ASSERT_TRUE(conseils.LireSession(Session, s));
  EXPECT_DOUBLE_EQ(s.DateDebut, Lundi);
  EXPECT_DOUBLE_EQ(s.DateFin, Lundi + 4);
  EXPECT_EQ(s.DureeParJour, 4u);
  EXPECT_EQ(s.JoursDansSession, 5u);
  EXPECT_EQ(s.PlacesDansSession, 20u);
  EXPECT_FALSE(conseils.LireSession(Session + 1, s));
  EXPECT_EQ(s.PlacesDansSession, 0u);

  const std::span<const std::uint32_t> deSession = conseils.ConseilsDeSession(Session);
  EXPECT_EQ(std::vector<std::uint32_t>(deSession.begin(), deSession.end()), (std::vector<std::uint32_t>{premier, second}));
  EXPECT_EQ(conseils.SessionDuConseil(second), Session);
  EXPECT_EQ(conseils.SessionDuConseil(lecon), 0u);
  bool extrait = false;
  EXPECT_TRUE(conseils.ConseilDansSession(Session, premier, extrait));
  EXPECT_TRUE(extrait);
  EXPECT_FALSE(conseils.ConseilDansSession(Session + 1, premier, extrait));
  EXPECT_FALSE(conseils.ConseilDansSession(Session, lecon, extrait));

  TRelationMoteur prof;
  const std::span<const std::uint32_t> relations = sources->Cours().RelationsDuCours(premier);
  ASSERT_EQ(relations.size(), 1u);
  ASSERT_TRUE(sources->Cours().LireRelation(relations[0], prof));
  const std::span<const std::uint32_t> duProf = conseils.ConseilsDeRessource(Session, prof.Genre, prof.Ressource);
  EXPECT_EQ(std::vector<std::uint32_t>(duProf.begin(), duProf.end()), std::vector<std::uint32_t>{premier})
      << "his lesson is no council";
  EXPECT_TRUE(conseils.ConseilsDeRessource(Session + 1, prof.Genre, prof.Ressource).empty());
  EXPECT_TRUE(conseils.CoursAvecRessource(lecon, prof.Genre, prof.Ressource));
  EXPECT_FALSE(conseils.CoursAvecRessource(second, prof.Genre, prof.Ressource));
  TypeRelationCoursRessource relation;
  ASSERT_TRUE(TRelationCoursRessource::Lire(Base, relations[0], relation));
  EXPECT_EQ(conseils.RessourceObligatoire(relations[0]), relation.RessourceObligatoire != 0);

  // The council course's president written into its record as the president orders do.
  EXPECT_TRUE(conseils.ConseilsDuPresident(Session, 7).empty());
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, second, c));
  c.PresidentConseil = 7;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), second, &c));
  EXPECT_TRUE(conseils.ConseilsDuPresident(Session, 0).empty());
  EXPECT_EQ(conseils.PresidentConseil(second), 7u);
  const std::span<const std::uint32_t> preside = conseils.ConseilsDuPresident(Session, 7);
  EXPECT_EQ(std::vector<std::uint32_t>(preside.begin(), preside.end()), std::vector<std::uint32_t>{second});
}

// The council order places a council in the base; the direct writes change a council course
// alone: a council put back to not placed names no place, and a lesson is never written.
TEST_F(SourcesConseilsProgramme, TheCouncilOrderAndTheDirectWritesChangeTheCouncilCourse) {
  const std::uint32_t cours = CoursConseil(Ecole.Professeurs[0]);
  const std::uint32_t lecon = Lecon(Ecole.Professeurs[1], 2);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  ISourceConseils& conseils = sources->Conseils();
  ASSERT_TRUE(conseils.ModifierEtatPlaceEtDureeConseil(cours, EC_Pose, 5, 2));
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  EXPECT_EQ(c.Place, 5u);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.Etat, EC_Pose);
  EXPECT_TRUE(TConseilDeClasse::EstPlace(Base, TConseilDeClasse::DuCours(Base, cours)));
  EXPECT_FALSE(conseils.ModifierEtatPlaceEtDureeConseil(999999, EC_Pose, 5, 2));

  conseils.EcrireRaisonEchec(cours, 3);
  EXPECT_EQ(conseils.RaisonEchec(cours), 3);
  conseils.EcrireEtatDirect(cours, EC_NonPlace);
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  EXPECT_EQ(c.Etat, EC_NonPlace);
  EXPECT_EQ(c.Place, PlaceConseilNonPlace);

  TypeCours avant;
  ASSERT_TRUE(TCours::Lire(Base, lecon, avant));
  conseils.EcrireEtatDirect(lecon, EC_NonPlace);
  conseils.EcrireRaisonEchec(lecon, 3);
  ASSERT_TRUE(TCours::Lire(Base, lecon, c));
  EXPECT_EQ(c.Etat, avant.Etat);
  EXPECT_EQ(c.Place, avant.Place);
  EXPECT_EQ(c.RaisonEchec, avant.RaisonEchec);
}

// The calendar of the base: open weekdays, their count over a span, the school weeks (none
// outside the year); the lessons that hinder a council's teacher on a day of the session,
// their rows in the session's day and the spans they and the council take in the session.
TEST_F(SourcesConseilsProgramme, CalendarAndLessonsHinderingACouncil) {
  const std::uint32_t cours = CoursConseil(Ecole.Professeurs[0]);
  // Monday's third and fourth steps: the session day's first two rows.
  const std::uint32_t lundi = Lecon(Ecole.Professeurs[0], 2);
  const std::uint32_t autre = Lecon(Ecole.Professeurs[1], 2);
  const std::uint32_t mardi = Lecon(Ecole.Professeurs[0], Grille.PasParJour + 2);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  ISourceConseils& conseils = sources->Conseils();

  EXPECT_TRUE(conseils.EstJourOuvre(Lundi));
  EXPECT_FALSE(conseils.EstJourOuvre(Lundi + 5)) << "a Saturday";
  EXPECT_EQ(conseils.NombreJoursOuvresEntre(Lundi, Lundi + 6), 5u);
  EXPECT_EQ(conseils.NombreJoursOuvresEntre(Lundi + 6, Lundi), 0u);
  EXPECT_EQ(conseils.SemaineDeDate(Grille.DebutAnnee - 1), 0u);
  EXPECT_EQ(conseils.SemaineDeDate(Grille.FinAnnee + 1), 0u);
  EXPECT_EQ(conseils.SemaineDeDate(Lundi), static_cast<std::uint32_t>(NumeroSemaineAnnee(Lundi, Grille.DebutAnnee)));
  EXPECT_GE(conseils.SemaineDeDate(Lundi), 3u);

  for (const std::uint8_t mode : {0, 1}) {
    const std::span<const std::uint32_t> genants = conseils.CoursGenantsConseil(cours, mode, Lundi);
    EXPECT_EQ(std::vector<std::uint32_t>(genants.begin(), genants.end()), std::vector<std::uint32_t>{lundi})
        << int{mode};
  }
  const std::span<const std::uint32_t> leMardi = conseils.CoursGenantsConseil(cours, 0, Lundi + 1);
  EXPECT_EQ(std::vector<std::uint32_t>(leMardi.begin(), leMardi.end()), std::vector<std::uint32_t>{mardi});
  EXPECT_TRUE(conseils.CoursGenantsConseil(lundi, 0, Lundi).empty()) << "a lesson holds no council";
  const std::span<const std::uint32_t> duProf = conseils.CoursGenantsRessource(GenreProfesseur, Ecole.Professeurs[1], 0, Lundi);
  EXPECT_EQ(std::vector<std::uint32_t>(duProf.begin(), duProf.end()), std::vector<std::uint32_t>{autre});
  EXPECT_TRUE(conseils.CoursGenantsRessource(GenreProfesseur, Ecole.Professeurs[1], 0, Lundi + 7).empty())
      << "no session that day";

  std::uint32_t ligne = 99, nombre = 99;
  ASSERT_TRUE(conseils.LignesCoursDansSession(Session, lundi, ligne, nombre));
  EXPECT_EQ(ligne, 0u);
  EXPECT_EQ(nombre, 2u);
  EXPECT_FALSE(conseils.LignesCoursDansSession(Session, cours, ligne, nombre)) << "a council not placed";
  EXPECT_FALSE(conseils.LignesCoursDansSession(Session + 1, lundi, ligne, nombre));

  // The spans taken in the session: a lesson's on each session day it is held, hindering as
  // its record for the session says (made hindering when it has none); a council's own place
  // once placed, in its own session only.
  const auto occupations = [&](std::uint32_t session, std::uint32_t k) {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, bool>> vues;
    for (const TOccupationSession& o : conseils.OccupationsDansSession(session, k))
      vues.emplace_back(o.Premiere, o.Nombre, o.Genant);
    return vues;
  };
  using TVues = std::vector<std::tuple<std::uint32_t, std::uint32_t, bool>>;
  EXPECT_EQ(occupations(Session, lundi), (TVues{{0, 2, true}}));
  EXPECT_EQ(occupations(Session, mardi), (TVues{{4, 2, true}}));
  const std::uint32_t record = TCoursGenantSession::Chercher(Base, Session, mardi);
  ASSERT_NE(record, 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(Reussi(ModifierEstGenantCoursGenantSession(Base, record, false, &r), r));
  EXPECT_EQ(occupations(Session, mardi), (TVues{{4, 2, false}}));
  EXPECT_TRUE(occupations(Session, cours).empty()) << "a council not placed";
  ASSERT_TRUE(conseils.ModifierEtatPlaceEtDureeConseil(cours, EC_Pose, 9, 2));
  EXPECT_EQ(occupations(Session, cours), (TVues{{9, 2, true}}));
  EXPECT_TRUE(occupations(Session + 1, cours).empty());
}

// The councils calculation run over the program's sources places both councils in the base:
// the one whose teacher has a hindering lesson on the session's first places after them, the
// other on the first place.
TEST_F(SourcesConseilsProgramme, TheCalculationPlacesACouncilAroundItsTeachersLesson) {
  const std::uint32_t cours = CoursConseil(Ecole.Professeurs[0]), libre = CoursConseil(Ecole.Professeurs[1]);
  // Monday's third and fourth steps: the session's two first places.
  (void)Lecon(Ecole.Professeurs[0], 2);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  TCalculConseils calcul(sources->Cours(), sources->Conseils(), sources->Niveaux(), &Contexte());
  calcul.DefinirSession(sources->SessionSelectionnee());
  calcul.PlacerConseils(nullptr);
  std::vector<std::uint32_t> places;
  for (const std::uint32_t k : {cours, libre}) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, k, c));
    EXPECT_TRUE(c.Etat == EC_Pose || c.Etat == EC_Impose || c.Etat == EC_ToujoursPose) << int{c.Etat};
    ASSERT_LT(c.Place, 20u);
    places.push_back(c.Place);
  }
  EXPECT_EQ(places[1], 0u) << "the other teacher's council takes the session's first place";
  EXPECT_GE(places[0], 2u) << "the lesson holds the session's two first places";
}

// A council's participants are the teachers of its course, its president and the people
// convoked to it; the unavailabilities are those of the council and of a participant in the
// session; its linked councils share its president or one of its mandatory resources.
TEST_F(SourcesConseilsProgramme, ParticipantsUnavailabilitiesAndLinkedCouncils) {
  const std::uint32_t prof = Ecole.Professeurs[0];
  const std::uint32_t cours = CoursConseil(prof), preside = CoursConseil(Ecole.Professeurs[1]);
  const std::uint32_t collegue = CoursConseil(prof);
  const std::uint32_t lecon = Lecon(prof, std::nullopt);
  const std::uint32_t president = President({cours, preside});
  const std::uint32_t autre = Convoque(cours, "Martin");
  IndisponibleConseil(cours, 3, 5);
  IndisponibleParticipant(GPC_Autre, autre, 0, 3);
  IndisponibleParticipant(GPC_Autre, autre, 10, 12);
  IndisponibleParticipant(GPC_President, president, 7, 8);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  ISourceConseils& conseils = sources->Conseils();

  using TParticipants = std::vector<std::pair<std::uint8_t, std::uint32_t>>;
  const auto participants = [&](std::uint32_t k) {
    TParticipants vus;
    for (const TParticipantConseilMoteur& p : conseils.ParticipantsConseil(k)) vus.emplace_back(p.Genre, p.Numero);
    return vus;
  };
  EXPECT_EQ(participants(cours), (TParticipants{{GPC_Professeur, prof}, {GPC_President, president}, {GPC_Autre, autre}}));
  EXPECT_EQ(participants(collegue), (TParticipants{{GPC_Professeur, prof}}));
  EXPECT_TRUE(participants(lecon).empty()) << "a lesson holds no council";

  using TPlages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  const auto plages = [](std::span<const TIndisponibiliteConseilMoteur> lues) {
    TPlages vues;
    for (const TIndisponibiliteConseilMoteur& i : lues) vues.emplace_back(i.Premiere, i.Derniere);
    return vues;
  };
  EXPECT_EQ(plages(conseils.IndisponibilitesConseil(Session, cours)), (TPlages{{3, 5}}));
  EXPECT_TRUE(conseils.IndisponibilitesConseil(Session + 1, cours).empty()) << "another session";
  EXPECT_TRUE(conseils.IndisponibilitesConseil(Session, collegue).empty());
  EXPECT_EQ(plages(conseils.IndisponibilitesParticipant(Session, GPC_Autre, autre)), (TPlages{{0, 3}, {10, 12}}));
  EXPECT_EQ(plages(conseils.IndisponibilitesParticipant(Session, GPC_President, president)), (TPlages{{7, 8}}));
  EXPECT_TRUE(conseils.IndisponibilitesParticipant(Session + 1, GPC_Autre, autre).empty());
  EXPECT_TRUE(conseils.IndisponibilitesParticipant(Session, GPC_Eleve, autre).empty()) << "a genre of its own";

  const auto lies = [&](std::uint32_t k) {
    const std::span<const std::uint32_t> l = conseils.ConseilsLies(Session, k);
    std::vector<std::uint32_t> v(l.begin(), l.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  // A council course's teacher is mandatory at first.
  EXPECT_EQ(lies(cours), (std::vector<std::uint32_t>{cours, preside, collegue}));
  Obligatoire(collegue, false);
  EXPECT_EQ(lies(cours), (std::vector<std::uint32_t>{cours, preside})) << "mandatory in one council only";
  EXPECT_TRUE(lies(collegue).empty());
  Obligatoire(cours, false);
  Obligatoire(collegue, true);
  EXPECT_EQ(lies(cours), (std::vector<std::uint32_t>{cours, preside}));
  EXPECT_EQ(lies(collegue), std::vector<std::uint32_t>{collegue});
  EXPECT_TRUE(conseils.ConseilsLies(Session + 1, cours).empty());
}

// A mandatory class links its council to those where one of its parts is mandatory, and a
// mandatory part to those of its class; the teachers are left optional here.
TEST_F(SourcesConseilsProgramme, CouncilsLinkedThroughAClassAndItsParts) {
  ASSERT_GE(Ecole.Parties.size(), 3u);
  const auto avec = [&](std::uint32_t professeur, std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t cours = CoursConseil(professeur);
    const std::uint32_t cible[] = {cours};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(Edt(), cible, genre, {}, {ressource}, TDH::AnneeEntiere())));
    for (const std::uint32_t n : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
      TypeRelationCoursRessource relation;
      EXPECT_TRUE(TRelationCoursRessource::Lire(Base, n, relation));
      relation.RessourceObligatoire = relation.GenreRessource == genre ? 1 : 0;
      EXPECT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(Base)->Curseur(), n, &relation));
    }
    return cours;
  };
  // Parts 0 and 1 are the halves of the first class, part 2 one of the second's.
  const std::uint32_t classe = avec(Ecole.Professeurs[0], GenreClasse, Ecole.Classes[0]);
  const std::uint32_t moitie = avec(Ecole.Professeurs[1], GenrePartieDeClasse, Ecole.Parties[0]);
  const std::uint32_t ailleurs = avec(Ecole.Professeurs[2], GenrePartieDeClasse, Ecole.Parties[2]);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  const auto lies = [&](std::uint32_t k) {
    const std::span<const std::uint32_t> l = sources->Conseils().ConseilsLies(Session, k);
    std::vector<std::uint32_t> v(l.begin(), l.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  EXPECT_EQ(lies(classe), (std::vector<std::uint32_t>{classe, moitie}));
  EXPECT_EQ(lies(moitie), (std::vector<std::uint32_t>{classe, moitie}));
  EXPECT_EQ(lies(ailleurs), std::vector<std::uint32_t>{ailleurs});
}

// The councils calculation keeps each council off the places where one who must attend is
// unavailable: a person convoked to it, its president, or the council itself; a council
// without any takes the session's first place.
TEST_F(SourcesConseilsProgramme, TheCalculationKeepsACouncilOffItsParticipantsUnavailabilities) {
  const std::uint32_t convoque = CoursConseil(Ecole.Professeurs[0]);
  const std::uint32_t preside = CoursConseil(Ecole.Professeurs[0]);
  const std::uint32_t indisponible = CoursConseil(Ecole.Professeurs[1]);
  const std::uint32_t libre = CoursConseil(Ecole.Professeurs[1]);
  IndisponibleParticipant(GPC_Autre, Convoque(convoque, "Martin"), 0, 5);
  IndisponibleParticipant(GPC_President, President({preside}), 0, 5);
  IndisponibleConseil(indisponible, 0, 5);
  const std::unique_ptr<ISourcesCalculConseils> sources = Sources();
  ASSERT_NE(sources, nullptr);
  TCalculConseils calcul(sources->Cours(), sources->Conseils(), sources->Niveaux(), &Contexte());
  calcul.DefinirSession(sources->SessionSelectionnee());
  calcul.PlacerConseils(nullptr);
  for (const std::uint32_t k : {convoque, preside, indisponible, libre}) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, k, c));
    EXPECT_TRUE(c.Etat == EC_Pose || c.Etat == EC_Impose || c.Etat == EC_ToujoursPose) << k << ' ' << int{c.Etat};
    EXPECT_LT(c.Place, 20u) << k;
    if (k == libre)
      EXPECT_EQ(c.Place, 0u);
    else
      EXPECT_GE(c.Place, 6u) << k << " is held on places its participant cannot attend";
  }
}

// The session times check the base's council sessions; with no council session made current
// the councils calculation has no sources.
TEST_F(SourcesConseilsProgramme, SessionTimesCheckTheSessionsAndNoCurrentSessionGivesNoSources) {
  ISessionsConseil* sessions = SessionsConseil(Contexte(), Base->GetNumero());
  ASSERT_NE(sessions, nullptr);
  EXPECT_TRUE(sessions->ExisteSession(Session));
  EXPECT_FALSE(sessions->ExisteSession(Session + 1));
  EXPECT_EQ(ExisteSessionConseil(Base, Session + 1), std::optional<bool>(false));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(Reussi(SupprimerSessionConseil(Base, Session, true, &r), r));
  EXPECT_FALSE(sessions->ExisteSession(Session));
  EXPECT_EQ(SourcesCalculConseils(Contexte(), Base->GetNumero()), nullptr);
}

// The council period listener shows the weeks of the council sessions' open days: a second
// session adds its own, a session on the week of the first adds none.
TEST_F(SourcesConseilsProgramme, TheCouncilWeeksAreThoseOfTheSessionsDays) {
  const ISemainesConseils* semaines = SemainesConseils();
  ASSERT_NE(semaines, nullptr);
  const std::int32_t premiere = NumeroSemaineAnnee(Lundi, Grille.DebutAnnee);
  TypeDomaineHebdomadaire attendues;
  attendues.Inclure(premiere);
  EXPECT_EQ(semaines->DomaineConseil(), attendues);
  TResultatParCode* r = nullptr;
  TValeursSessionConseil v{.DateDebut = Lundi + 14, .DateFin = Lundi + 15, .PlaceRelativeAZoZ = 2,
                           .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 4, .JoursDansSession = 2,
                           .PlacesDansSession = 8};
  ASSERT_TRUE(Reussi(CreerSessionConseil(Base, "Printemps", v, &r), r));
  v.DateDebut = Lundi + 2;
  v.DateFin = Lundi + 3;
  ASSERT_TRUE(Reussi(CreerSessionConseil(Base, "Rattrapage", v, &r), r));
  attendues.Inclure(premiere + 2);
  EXPECT_EQ(semaines->DomaineConseil(), attendues);
  TEcouteurPeriodeConseil ecouteur(&Contexte());
  ecouteur.PeriodeRecalculee(3);
  EXPECT_EQ(DomaineAffiche(Contexte(), Contexte().NumeroBaseCourante()).Domaine, attendues);
}

// The conversion of an older base over the councils: a council course that lost its council
// gets one in the first session, once; the checks delete a council whose session is gone.
TEST_F(SourcesConseilsProgramme, TheConversionRebuildsMissingCouncilsAndChecksThem) {
  IConseilsConversion* conversion = ServicesConversion(Contexte(), Base->GetNumero()).Conseils;
  ASSERT_NE(conversion, nullptr);
  const std::uint32_t orphelin = CoursConseilSeul(Ecole.Professeurs[0]);
  const std::uint32_t tenu = CoursConseil(Ecole.Professeurs[1]);
  const std::uint32_t conseils = TConseilDeClasse::Table(Base)->NombreArticles();
  conversion->ReconstruireConseils();
  EXPECT_EQ(TConseilDeClasse::SessionDe(Base, TConseilDeClasse::DuCours(Base, orphelin)), Session);
  EXPECT_EQ(TConseilDeClasse::Table(Base)->NombreArticles(), conseils + 1);
  conversion->ReconstruireConseils();
  EXPECT_EQ(TConseilDeClasse::Table(Base)->NombreArticles(), conseils + 1);

  // The council of the second course names a session that does not exist.
  const std::uint32_t conseil = TConseilDeClasse::DuCours(Base, tenu);
  TypeConseilDeClasse c;
  ASSERT_TRUE(TConseilDeClasse::Lire(Base, conseil, c));
  c.Session = Session + 5;
  ASSERT_TRUE(TypeQo::Modifier(TConseilDeClasse::Table(Base)->Curseur(), conseil, &c));
  ASSERT_TRUE(ExecuterEtapeConversionC(Contexte(), Base->GetNumero(), TEtapeConversion::VerifierConseils, {}));
  EXPECT_FALSE(TConseilDeClasse::Existe(Base, conseil));
  EXPECT_NE(TConseilDeClasse::DuCours(Base, orphelin), 0u);
}

// The conversion's unavailability step checks both kinds of the base: a council's run lying
// wholly past its session and a participant's run of a session gone are deleted, the sound
// ones stay.
// The window of the published timetables, opened on the base, reads its council sessions by
// ident: the name, first day, grid and session times, the councils with their course, place,
// president and class, who attends each, and the latest change of a council.
TEST_F(SourcesConseilsProgramme, ThePublicationWindowReadsTheBasesCouncilSessions) {
  const std::uint32_t place = CoursConseil(Ecole.Professeurs[0]), libre = CoursConseil(Ecole.Professeurs[1]);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(Reussi(ModifierEtatConseilPlaceEtDureeConseilCours(Base, place, EC_Pose, 5, 2, &r), r));
  const std::uint32_t president = President({place});
  const std::uint32_t autre = Convoque(place, "Martin");
  r = nullptr;
  ASSERT_TRUE(Reussi(CreerHoraireSession(Base, Session, 1, HoraireFinPlage, 18.5 / 24, &r), r));
  const std::uint32_t ident = TNetQo::IdentDeNumeroDe(TSessionConseil::Table(Base), Session);
  ASSERT_NE(ident, 0u);

  const TEnvironnementFicheHTML e = EnvironnementFicheHTMLCourant(Base);
  ASSERT_TRUE(e.Session && e.NomSession && e.DerniereModificationConseils);
  EXPECT_EQ(e.Session(ident + 1000), nullptr);
  EXPECT_EQ(e.NomSession(ident + 1000), std::nullopt);
  EXPECT_EQ(e.NomSession(ident), std::optional<std::string>("Hiver"));
  const ISessionConseilsImp* s = e.Session(ident);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s, e.Session(ident));  // read once for the window
  EXPECT_EQ(s->Nom(), "Hiver");
  EXPECT_EQ(s->Valeur(), ident);
  EXPECT_DOUBLE_EQ(s->PremiereDate(), Lundi);
  EXPECT_EQ(s->PlacesParJour(), 4u);
  EXPECT_DOUBLE_EQ(s->Horaire(1, HoraireFinPlage), 18.5 / 24);
  EXPECT_EQ(s->Horaire(1, HoraireDebutPlage), 0.0);

  const std::vector<TConseilImp> conseils = s->Conseils();
  ASSERT_EQ(conseils.size(), 2u);
  const auto trouve = std::find_if(conseils.begin(), conseils.end(), [&](const TConseilImp& c) { return c.Cours == place; });
  ASSERT_NE(trouve, conseils.end());
  const TConseilImp& c = *trouve;
  EXPECT_EQ(c.Place, 5u);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.Etat, EC_Pose);
  EXPECT_EQ(c.NomPresident, "Durand");
  const TConseilImp& l = conseils[trouve == conseils.begin() ? 1 : 0];
  EXPECT_EQ(l.Cours, libre);
  EXPECT_EQ(l.Etat, EC_NonPlace);
  EXPECT_TRUE(l.NomPresident.empty());

  const auto participe = [&](const TConseilImp& k, std::uint8_t genre, std::uint32_t ressource) {
    TParticipantListeConseil p;
    p.Genre = genre, p.Ressource = ressource;
    return s->Participe(k, p);
  };
  EXPECT_TRUE(participe(c, GPC_Professeur, Ecole.Professeurs[0]));
  EXPECT_FALSE(participe(c, GPC_Professeur, Ecole.Professeurs[1]));
  EXPECT_TRUE(participe(l, GPC_Professeur, Ecole.Professeurs[1]));
  EXPECT_TRUE(participe(c, GPC_President, president));
  EXPECT_FALSE(participe(l, GPC_President, president));
  EXPECT_TRUE(participe(c, GPC_Autre, autre));
  EXPECT_FALSE(participe(c, GPC_Eleve, autre));
  EXPECT_FALSE(participe(l, GPC_Autre, autre));
  EXPECT_FALSE(participe(c, 7, autre));
  EXPECT_GT(e.DerniereModificationConseils(ident), 0.0);
  EXPECT_EQ(e.DerniereModificationConseils(ident + 1000), 0.0);
}

// The councils column of the teachers' list counts a teacher's class councils over every
// session, and in brackets those where he is mandatory; a lesson, another teacher's council
// and a period without sessions count none.
TEST_F(SourcesConseilsProgramme, TheTeachersListCountsTheirCouncils) {
  const std::uint32_t professeur = Ecole.Professeurs[0];
  (void)CoursConseil(professeur);
  Obligatoire(CoursConseil(professeur), false);
  (void)CoursConseil(Ecole.Professeurs[1]);
  (void)Lecon(professeur, 2);
  TResultatParCode* r = nullptr;
  std::uint32_t printemps = 0;
  const TValeursSessionConseil v{.DateDebut = Lundi + 7, .DateFin = Lundi + 11, .PlaceRelativeAZoZ = 2,
                                 .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 4,
                                 .JoursDansSession = 5, .PlacesDansSession = 20};
  ASSERT_TRUE(Reussi(CreerSessionConseil(Base, "Printemps", v, &r, 0, &printemps), r));
  r = nullptr;
  ASSERT_TRUE(Reussi(CreerConseilDeClasse(Base, printemps, CoursConseilSeul(professeur), &r), r));

  // As the program's teacher lists read them.
  TListeProfesseursCourante liste(Base);
  TLigneColonnesProfesseurs ligne = liste.Genre.LigneColonnes(professeur);
  EXPECT_EQ(ligne.Servir().NombreConseils(professeur, 0), 3);
  EXPECT_EQ(ligne.Servir().NombreConseils(professeur, 1), 2);
  TLigneColonnesProfesseurs autre = liste.Genre.LigneColonnes(Ecole.Professeurs[1]);
  EXPECT_EQ(autre.Servir().NombreConseils(Ecole.Professeurs[1], 0), 1);
  const std::uint32_t periode = TSessionConseil::GetPeriode(Base, printemps);
  ASSERT_EQ(TSessionConseil::SessionsDePeriode(Base, periode).size(), 2u);
  liste.Genre.ServicesBase.PeriodeConseil = periode;
  EXPECT_EQ(ligne.Servir().NombreConseils(professeur, 0), 3);
  liste.Genre.ServicesBase.PeriodeConseil = periode + 100;
  EXPECT_EQ(ligne.Servir().NombreConseils(professeur, 0), 0);
}

TEST_F(SourcesConseilsProgramme, TheConversionChecksTheUnavailabilities) {
  const std::uint32_t cours = CoursConseil(Ecole.Professeurs[0]);
  const std::uint32_t conseil = TConseilDeClasse::DuCours(Base, cours);
  const std::uint32_t autre = Convoque(cours, "Martin");
  IndisponibleConseil(cours, 2, 3);
  IndisponibleConseil(cours, 8, 9);
  IndisponibleParticipant(GPC_Autre, autre, 4, 6);
  IndisponibleParticipant(GPC_Autre, autre, 12, 13);
  const auto ecrire = [](TNetGenre* table, std::uint32_t n, auto& article) {
    ASSERT_TRUE(TypeQo::Modifier(table->Curseur(), n, &article));
  };
  const std::vector<std::uint32_t> duConseil = TIndisponibiliteConseil::DeConseil(Base, conseil);
  ASSERT_EQ(duConseil.size(), 2u);
  TypeIndisponibiliteConseil passee;
  ASSERT_TRUE(TIndisponibiliteConseil::LireArticle(Base, duConseil[1], passee));
  passee.PlaceDebut = 25;
  passee.PlaceFin = 30;
  ecrire(TIndisponibiliteConseil::Table(Base), duConseil[1], passee);
  const std::vector<std::uint32_t> duParticipant =
      TIndisponibiliteParticipantConseil::DeParticipantDansSession(Base, GPC_Autre, autre, Session);
  ASSERT_EQ(duParticipant.size(), 2u);
  TypeIndisponibiliteParticipantConseil orpheline;
  ASSERT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(Base, duParticipant[1], orpheline));
  orpheline.SessionConseil = Session + 5;
  ecrire(TIndisponibiliteParticipantConseil::Table(Base), duParticipant[1], orpheline);

  ASSERT_TRUE(ExecuterEtapeConversionC(Contexte(), Base->GetNumero(), TEtapeConversion::VerifierIndisponibilitesConseils,
                                       {}));
  EXPECT_EQ(TIndisponibiliteConseil::PlagesDeConseil(Base, conseil), (std::vector<TPlagePlaces>{{2, 3}}));
  EXPECT_EQ(TIndisponibiliteParticipantConseil::DeParticipant(Base, GPC_Autre, autre),
            std::vector<std::uint32_t>{duParticipant[0]});
}

class MeetingsConversion : public SourcesConseilsProgramme {
 protected:
  void Decrire(essai::TDescriptionEcole& d) override {
    d.ElevesParClasse = 1;
    d.SessionsRencontre = 1;
  }
};

// The meetings as the conversion reads them, with their session's hours; a meeting placed past
// its session's end is taken off by the step that moves those meetings, another is left.
TEST_F(MeetingsConversion, AMeetingPlacedPastItsSessionIsTakenOff) {
  IConseilsConversion* conversion = ServicesConversion(Contexte(), Base->GetNumero()).Conseils;
  ASSERT_NE(conversion, nullptr);
  std::vector<TRencontreConversion> rencontres = conversion->Rencontres();
  ASSERT_GE(rencontres.size(), 2u);
  EXPECT_EQ(rencontres[0].DebutSeance, 1020u);
  EXPECT_EQ(rencontres[0].FinSeance, 1140u);
  TNetGenre* table = TRencontre::Table(Base);
  const auto placer = [&](std::uint32_t n, std::uint32_t debut) {
    TypeRencontre r;
    ASSERT_TRUE(TRencontre::LireArticle(Base, n, r));
    r.Etat = EtatRencontrePlacee;
    r.Place = debut;
    ASSERT_TRUE(TypeQo::Modifier(table->Curseur(), n, &r));
  };
  const std::uint32_t dehors = rencontres[0].Numero, dedans = rencontres[1].Numero;
  placer(dehors, 1140 - rencontres[0].Duree + 1);
  placer(dedans, 1020);
  ASSERT_TRUE(
      ExecuterEtapeConversionC(Contexte(), Base->GetNumero(), TEtapeConversion::DeplacerRencontresHorsSeance, {}));
  TypeRencontre lue;
  ASSERT_TRUE(TRencontre::LireArticle(Base, dehors, lue));
  EXPECT_EQ(lue.Etat, EtatRencontreEchec);
  EXPECT_EQ(lue.Place, DebutRencontreAucun);
  ASSERT_TRUE(TRencontre::LireArticle(Base, dedans, lue));
  EXPECT_EQ(lue.Etat, EtatRencontrePlacee);
  EXPECT_EQ(lue.Place, 1020u);
}

// The school year's new dates reach the council sessions: the councils outside them are counted,
// a session straddling them is brought inside and its councils there keep their day.
TEST_F(SourcesConseilsProgramme, NewSchoolYearDatesFitTheSessions) {
  IDonneesDateesAnneeScolaire* donnees = ServicesAnneeScolaire(Contexte(), Base->GetNumero()).Donnees;
  ASSERT_NE(donnees, nullptr);
  const std::uint32_t lundi = CoursConseil(Ecole.Professeurs[0]), mercredi = CoursConseil(Ecole.Professeurs[1]);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(Reussi(ModifierEtatConseilPlaceEtDureeConseilCours(Base, lundi, EC_Pose, 1, 1, &r), r));
  ASSERT_TRUE(Reussi(ModifierEtatConseilPlaceEtDureeConseilCours(Base, mercredi, EC_Pose, 9, 1, &r), r));
  EXPECT_EQ(donnees->ConseilsHorsDates(Lundi + 2, Grille.FinAnnee), 1u);
  EXPECT_EQ(donnees->SessionsPartiellementHorsDates(Lundi + 2, Grille.FinAnnee), 1u);
  EXPECT_EQ(donnees->SessionsPartiellementHorsDates(Lundi, Grille.FinAnnee), 0u);
  ASSERT_TRUE(donnees->DecalerSurChangementDates(Lundi + 2, Grille.FinAnnee, 1, 52, 52));
  TypeSessionConseil s;
  ASSERT_TRUE(TSessionConseil::LireArticle(Base, Session, s));
  EXPECT_EQ(s.DateDebut, Lundi + 2);
  EXPECT_EQ(s.PlacesDansSession, 12);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, lundi, c));
  EXPECT_EQ(c.Etat, EC_NonPlace);
  ASSERT_TRUE(TCours::Lire(Base, mercredi, c));
  EXPECT_EQ(c.Place, 1u);
}

class NouveauxConseils : public SourcesConseilsProgramme {
 protected:
  void Decrire(essai::TDescriptionEcole& d) override { d.ElevesParClasse = 2; }
  // The class's main teachers written straight into its record.
  void Principaux(std::uint32_t classe, std::uint32_t premier, std::uint32_t second) {
    TypeClasse c;
    ASSERT_TRUE(TAccesClasses::LireArticle(Base, classe, c));
    c.ProfPrincipal = premier;
    c.ProfPrincipal2 = second;
    ASSERT_TRUE(TypeQo::Modifier(TAccesClasses::Table(Base)->Curseur(), classe, &c));
  }
  // The teachers of a council's course, each with its mandatory flag.
  std::vector<std::pair<std::uint32_t, bool>> Professeurs(std::uint32_t conseil) {
    std::vector<std::pair<std::uint32_t, bool>> p;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(
             Base, TConseilDeClasse::CoursDe(Base, conseil), GenreProfesseur)) {
      TypeRelationCoursRessource lue;
      EXPECT_TRUE(TRelationCoursRessource::Lire(Base, r, lue));
      p.emplace_back(lue.Ressource, lue.RessourceObligatoire != 0);
    }
    std::sort(p.begin(), p.end());
    return p;
  }
  // Every record of the tables the creation writes, with its number.
  std::vector<std::uint8_t> Image() {
    std::vector<std::uint8_t> octets;
    const std::pair<const char*, std::size_t> tables[] = {
        {"COURS", sizeof(TypeCours)}, {"RELATIONCOURSRESSOURCE", sizeof(TypeRelationCoursRessource)},
        {"CONSEILDECLASSE", sizeof(TypeConseilDeClasse)}, {"INDISPONIBILITECONSEIL", sizeof(TypeIndisponibiliteConseil)},
        {"CONVOCATIONCONSEIL", sizeof(TypeConvocationConseil)}};
    for (const auto& [nom, taille] : tables) {
      TNetGenre* t = TableDuGenre(Base, nom);
      if (t == nullptr) continue;
      for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
        EXPECT_TRUE(t->AllerA(n));
        octets.insert(octets.end(), reinterpret_cast<const std::uint8_t*>(&n), reinterpret_cast<const std::uint8_t*>(&n) + 4);
        octets.insert(octets.end(), t->Article(), t->Article() + taille);
      }
    }
    return octets;
  }
};

// New councils: by default with no period only the two main teachers, with the whole team every
// teacher of the class; delegate students are convoked; a class without council in the presence
// session gets its main teachers only.
TEST_F(NouveauxConseils, TheTeachersOfTheNewCouncils) {
  ASSERT_GE(Ecole.Classes.size(), 3u);
  const std::uint32_t c0 = Ecole.Classes[0], c1 = Ecole.Classes[1];
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  Principaux(c0, p0, p1);
  Principaux(c1, p1, 0);
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> crees;
  ASSERT_TRUE(Reussi(CreerNouveauxConseils(Base, {.Session = Session, .Classes = {c0}}, &r, &crees), r));
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(Professeurs(crees[0]), (std::vector<std::pair<std::uint32_t, bool>>{{p0, true}, {p1, true}}));
  const std::uint32_t cours = TConseilDeClasse::CoursDe(Base, crees[0]);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  EXPECT_EQ(c.StatutCours, SC_ConseilDeClasse);
  EXPECT_EQ(c.Etat, EC_NonPlace);
  EXPECT_EQ(c.Place, PlaceConseilNonPlace);
  EXPECT_TRUE(TRelationCoursRessource::Existe(Base, cours, GenreClasse, c0));
  TypeConseilDeClasse k;
  ASSERT_TRUE(TConseilDeClasse::Lire(Base, crees[0], k));
  EXPECT_EQ(k.EstExtrait, 1);  // a new council is extracted in its session's list

  // The whole team of the class; its delegates convoked.
  std::vector<std::uint32_t> delegues;
  IRessourcesClasses* classes = ServicesClasses(Contexte(), Base->GetNumero()).Classes;
  ASSERT_NE(classes, nullptr);
  for (const std::uint32_t e : Ecole.Eleves)
    if (classes->ClasseDeLEleve(e) == c1 && delegues.empty()) {
      TypeEleve eleve;
      ASSERT_TRUE(TEleve::LireArticle(Base, e, eleve));
      eleve.EstDelegue = 1;
      ASSERT_TRUE(TypeQo::Modifier(TEleve::Table(Base)->Curseur(), e, &eleve));
      delegues.push_back(e);
    }
  ASSERT_EQ(delegues.size(), 1u);
  ASSERT_TRUE(Reussi(CreerNouveauxConseils(Base, {.Session = Session, .AvecTouteLEquipe = true, .Classes = {c1}}, &r,
                                           &crees),
                     r));
  std::set<std::uint32_t> equipe = EquipePedagogiqueDeRessource(Base, GenreClasse, c1, TDH::AnneeEntiere());
  equipe.insert(p1);
  std::vector<std::pair<std::uint32_t, bool>> attendus;
  for (const std::uint32_t p : equipe) attendus.emplace_back(p, true);
  EXPECT_GE(equipe.size(), 2u);
  EXPECT_EQ(Professeurs(crees.at(0)), attendus);
  EXPECT_NE(TConvocationConseil::ChercherParticipant(Base, GPC_Eleve, delegues[0], crees[0]), 0u);

  // In a second session, with the first for presence: c0 takes the teachers of its council there,
  // c1... has one too; a class without council there gets its main teachers only.
  std::uint32_t deuxieme = 0;
  const TValeursSessionConseil v{.DateDebut = Lundi + 7, .DateFin = Lundi + 11, .PlaceRelativeAZoZ = 2,
                                 .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 4,
                                 .JoursDansSession = 5, .PlacesDansSession = 20};
  ASSERT_TRUE(Reussi(CreerSessionConseil(Base, "Printemps", v, &r, 0, &deuxieme), r));
  const std::uint32_t c2 = Ecole.Classes[2];
  Principaux(c2, p0, 0);
  ASSERT_TRUE(Reussi(CreerNouveauxConseils(Base, {.Session = deuxieme, .SessionPourPresence = Session,
                                                  .Classes = {c0, c2}},
                                           &r, &crees),
                     r));
  ASSERT_EQ(crees.size(), 2u);
  EXPECT_EQ(Professeurs(crees[0]), (std::vector<std::pair<std::uint32_t, bool>>{{p0, true}, {p1, true}}));
  EXPECT_EQ(Professeurs(crees[1]), (std::vector<std::pair<std::uint32_t, bool>>{{p0, true}}));
  EXPECT_EQ(TConseilDeClasse::SessionDe(Base, crees[1]), deuxieme);
}

// A failure at the third class undoes the councils of the first two: the base is as it was.
TEST_F(NouveauxConseils, AFailureAtTheThirdClassLeavesTheBaseAsItWas) {
  ASSERT_GE(Ecole.Classes.size(), 3u);
  Principaux(Ecole.Classes[2], 9999, 0);  // names no teacher: its relation is refused
  const std::vector<std::uint8_t> avant = Image();
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> crees{7};
  ASSERT_FALSE(CreerNouveauxConseils(
      Base, {.Session = Session, .Classes = {Ecole.Classes[0], Ecole.Classes[1], Ecole.Classes[2]}}, &r, &crees));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), ModuleConseilDeClasse);
  EXPECT_EQ(r->GetCodeSecondaire(), 5u);
  EXPECT_EQ(r->GetNumero(), Ecole.Classes[2]);
  delete r;
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(Image(), avant);
  EXPECT_TRUE(TConseilDeClasse::DeSession(Base, Session).empty());
  // Refusals before anything is made.
  r = nullptr;
  EXPECT_FALSE(CreerNouveauxConseils(Base, {.Session = Session + 40, .Classes = {Ecole.Classes[0]}}, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 58u);
  delete r;
  r = nullptr;
  EXPECT_FALSE(CreerNouveauxConseils(Base, {.Session = Session, .Classes = {Ecole.Classes[0], 4000}}, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 54u);
  EXPECT_EQ(r->GetNumero(), 4000u);
  delete r;
}

// The nomination's councils as the program gives them to the class commands: a teacher whose
// lesson holds a council's place is flagged for his courses; named without honouring them the
// council keeps its place, honouring them it loses it.
TEST_F(NouveauxConseils, TheClassCommandsNominationReachesTheCouncils) {
  auto* listes = dynamic_cast<TModuleListesApplication*>(Application->ModuleListes());
  ASSERT_NE(listes, nullptr);
  auto* classes = dynamic_cast<TServicesCommandesClassesKit*>(listes->CommandesClasses().Services);
  ASSERT_NE(classes, nullptr);
  IConseilsProfPrincipal* conseils = classes->ProfPrincipal.Conseils;
  ASSERT_NE(conseils, nullptr);
  Contexte().DefinirHorloge([this] { return Lundi - 1; });
  const std::uint32_t classe = Ecole.Classes[3], professeur = Ecole.Professeurs[5];
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> crees;
  ASSERT_TRUE(Reussi(CreerNouveauxConseils(Base, {.Session = Session, .Classes = {classe}}, &r, &crees), r));
  ASSERT_EQ(crees.size(), 1u);
  const std::uint32_t cours = TConseilDeClasse::CoursDe(Base, crees[0]);
  ASSERT_TRUE(Reussi(ModifierEtatConseilPlaceEtDureeConseilCours(Base, cours, EC_Pose, 0, 1, &r), r));
  std::uint32_t drapeaux = 0;
  EXPECT_TRUE(conseils->VerifierNominationDansConseils(professeur, classe, 1, drapeaux, 0x24));
  // Monday's third and fourth steps: the session's two first places.
  (void)Lecon(professeur, 2);
  EXPECT_FALSE(conseils->VerifierNominationDansConseils(professeur, classe, 1, drapeaux, 0x24));
  EXPECT_EQ(drapeaux, 0x20u);
  std::uint32_t depositionnes = 9;
  ASSERT_TRUE(conseils->NommerDansConseils(professeur, classe, 1, 0x04, depositionnes));
  EXPECT_EQ(depositionnes, 0u);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  EXPECT_EQ(c.Etat, EC_Pose);
  EXPECT_TRUE(TRelationCoursRessource::Existe(Base, cours, GenreProfesseur, professeur));
  ASSERT_TRUE(conseils->NommerDansConseils(professeur, classe, 1, 0x24, depositionnes));
  EXPECT_EQ(depositionnes, 1u);
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  EXPECT_EQ(c.Etat, EC_NonPlace);
  const std::vector<IConseilsProfPrincipal::TSessionConseil> sessions = conseils->SessionsConseils();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].Numero, Session);
  EXPECT_EQ(sessions[0].Date, Lundi + 5);
  EXPECT_EQ(conseils->CoursConseilsDeSession(Session), std::vector<std::uint32_t>{cours});
}

// The messages the program showed during a mail run, in place of its boxes.
std::vector<std::string>& MessagesCourrier() {
  static std::vector<std::string> messages;
  return messages;
}
int EnregistrerMessageCourrier(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*,
                               int, int, int, bool) {
  MessagesCourrier().push_back(texte);
  return mrOk;
}

// The teachers' council planning dialog of the composed program offers the e-mail target with
// the program's sender; a run mails the teacher his planning through the mail services, which
// record it here in place of the server; settings that cannot be used send nothing and say so.
TEST_F(SourcesConseilsProgramme, TheCouncilPlanningsAreMailedThroughTheProgramsSender) {
  const std::uint32_t prof = Ecole.Professeurs[0];
  const TParametreOrdre adresse[] = {{"Email", std::string_view("paul.prof@ecole.fr")}};
  ASSERT_TRUE(ModifierProfesseurNumero(Base, prof, "TOrdreModifierEmailProfesseur", adresse));
  const std::uint32_t cours = CoursConseil(prof);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(Reussi(ModifierEtatConseilPlaceEtDureeConseilCours(Base, cours, EC_Pose, 1, 2, &r), r));
  TContexteSessionsConseil& c = ContexteSessionsConseil(Base);
  c.SessionConseilCourante = Session;
  c.ParticipantsListe = {{"Prof", "Paul", "M.", "", GPC_Professeur, prof}};
  c.LignesParticipantsChoisies = {1};

  std::vector<platform::TCourrier> envoyes;
  platform::TParametresSmtp parametres{"smtps://mail.example.org", "ecole@example.org", "", ""};
  platform::ServicesSmtp().LireParametres = [&] { return parametres; };
  platform::ServicesSmtp().Envoyer = [&](const platform::TParametresSmtp&, const platform::TCourrier& courrier) {
    envoyes.push_back(courrier);
    return std::string();
  };
  // A printer of the test's own, printing into a PDF file.
  Kit->Imprimante = std::make_shared<TZoKPrinter>(TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                                                      .ParDefaut = [] { return std::string("Essai"); },
                                                                      .Resolution = [](const std::string&) { return 150; }});
  Kit->Imprimante->FichierPdf = (Reglages->Dossier() / "papier.pdf").string();
  MessagesCourrier().clear();
  CrochetAfficherMessage = &EnregistrerMessageCourrier;
  struct TRetablir {
    ~TRetablir() {
      platform::RetablirServicesSmtp();
      CrochetAfficherMessage = nullptr;
    }
  } retablir;
  TDefFormImpression definition;
  definition.ClasseFiche = "TFicheImpressionEmploiConseils";
  definition.CleProprietes = "ConseilParticipantProfesseurPlanning";
  const auto executer = [&] {
    std::unique_ptr<QWidget> w(ConstruireFiche(definition.ClasseFiche));
    auto* fiche = dynamic_cast<TFicheImpressionEmploiConseils*>(w.get());
    ASSERT_NE(fiche, nullptr);
    TDefinitionFicheImpression vue(definition, nullptr);
    fiche->Definition = &vue;
    fiche->show();
    // The program's sender is the e-mail target's: the dialog offers it.
    TCibleImprimanteMailConseils* mail = fiche->CibleMail();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->EnvoiEmploi, &EnvoiEmailEmploiProgramme());
    EXPECT_EQ(fiche->Cibles().GetCible(CiblePlanningEmail), mail);
    ASSERT_EQ(mail->Participants.size(), 1u);
    EXPECT_EQ(mail->Participants[0].Adresse, "paul.prof@ecole.fr");
    mail->OptionsEmailEmploi().ApercuDansEditeur = true;
    fiche->FrameCible->SetCible(CiblePlanningEmail);
    fiche->Modele().Valeurs.CibleCourante = CiblePlanningEmail;
    // The recipients dialog comes first: its choice, the teachers, accepted.
    bool destinataires = false;
    QTimer::singleShot(0, [&destinataires] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w); d != nullptr && d->isVisible()) {
          destinataires = true;
          QTest::mouseClick(d->Bouton(BVBOK), Qt::LeftButton);
        }
    });
    fiche->ApercuOuImprimer(false);
    EXPECT_TRUE(destinataires);
    fiche->close();
  };
  executer();
  ASSERT_EQ(envoyes.size(), 1u) << (MessagesCourrier().empty() ? "" : MessagesCourrier()[0]);
  const platform::TCourrier& m = envoyes[0];
  ASSERT_EQ(m.A.size(), 1u);
  EXPECT_EQ(m.A[0].Adresse, "paul.prof@ecole.fr");
  EXPECT_FALSE(m.Images.empty());
  ASSERT_EQ(m.Joints.size(), 1u);
  EXPECT_EQ(std::filesystem::path(m.Joints[0].Nom).extension(), ".pdf");
  const platform::TCourrierCompose compose = platform::ComposerCourrier(m, parametres.Expediteur);
  EXPECT_EQ(compose.Erreur, "");
  EXPECT_EQ(compose.Destinataires, (std::vector<std::string>{"<paul.prof@ecole.fr>"}));
  EXPECT_TRUE(MessagesCourrier().empty());

  // Settings the program cannot use: nothing goes, and the run says so with their text.
  envoyes.clear();
  parametres.Serveur = "ftp://mail.example.org";
  executer();
  EXPECT_TRUE(envoyes.empty());
  ASSERT_EQ(MessagesCourrier().size(), 1u);
  EXPECT_NE(MessagesCourrier()[0].find("Aucun courrier n'a été envoyé."), std::string::npos);
  EXPECT_NE(MessagesCourrier()[0].find(TraduireOuCle("FicMenusCompleterParametresConnexion")), std::string::npos);
}

}  // namespace
}  // namespace brevanor::test
