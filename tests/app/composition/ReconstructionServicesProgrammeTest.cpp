// The composed program rebuilds the distribution services from the courses when a work group's
// distribution tab is entered, on a base that has the distribution and is open for changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeDonnee.h"
#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "app/windows/OutilsGroupes.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/OutilsFusion.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/repartition/ReconstructionServices.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "ui/parameters/models/PagePreferencesGenerales.h"

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// A small school built through the orders, its services rebuilt once, then the teacher of one
// of its courses replaced by another: a rebuilding gives that course's link to its service the new
// teacher.
class ReconstructionServicesProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    Base = &Ouvrir();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.PourcentPeres = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_GE(Ecole.Professeurs.size(), 2u);
    Ancien = Ecole.Professeurs[0];
    Nouveau = Ecole.Professeurs[1];
    TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(*Base->Contexte(), Base->GetNumero());
    const std::uint32_t professeurs[] = {Ancien};
    Cours = CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, Ecole.Matieres[0], 0, GenreProfesseur,
                               professeurs);
    ASSERT_NE(Cours, 0u);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ReconstruireServicesDepuisCours(Base, &r));
    Liberer(r);
    ASSERT_EQ(ProfDuService(), Ancien);
    ASSERT_EQ(ModifierRessourcesUnCours(edt, Cours, GenreProfesseur, {Ancien}, {Nouveau}, TDH::AnneeEntiere()), 0);
  }
  void Distribution(bool active) {
    TypeFonctionnalites f = FonctionnalitesDeLaBase(Base->InfosLues());
    DefinirFonctionnalite(f, "RepartitionService", active);
    DefinirFonctionnalitesDeLaBase(Base->Infos(), f);
  }
  // The teacher of the course's only link to a service (0 when it has none or several); the
  // rebuilding keeps the service's own choices, its link follows the course.
  std::uint32_t ProfDuService() {
    const std::vector<std::uint32_t> liens = GetRelationsServiceRepartitionDuCours(Base, Cours);
    TypeRelationServiceRepartCours lien;
    if (liens.size() != 1 || !LireRelationServiceRepartCours(Base, liens[0], lien)) return 0;
    TypeServiceRepartition service;
    EXPECT_TRUE(LireServiceRepartition(Base, lien.ServiceRepart, service));
    return lien.Professeur;
  }

  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Cours = 0, Ancien = 0, Nouveau = 0;
};

// Entering the distribution tab of the annual timetable, then of the data work group.
TEST_F(ReconstructionServicesProgramme, EnteringADistributionTabRebuildsTheServicesFromTheCourses) {
  Distribution(true);
  TOptionsProgramme options = LireOptionsProgramme();
  options.AfficherRepartition = true;
  ASSERT_TRUE(EcrireOptionsProgramme(options));
  ASSERT_NE(Application->GroupesDeTravail(), nullptr);
  TFenetreGroupesEssai fenetre(*Application->GroupesDeTravail(), 900, 500);
  fenetre.Montrer();
  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "REPAR", false, "PROF"));
  EXPECT_EQ(ProfDuService(), Nouveau);

  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "PROF", false, "LISTE"));
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(*Base->Contexte(), Base->GetNumero());
  ASSERT_EQ(ModifierRessourcesUnCours(edt, Cours, GenreProfesseur, {Nouveau}, {Ancien}, TDH::AnneeEntiere()), 0);
  ASSERT_TRUE(Application->ActiverAffichage("ZOK", "REPAR", false, "PROF"));
  EXPECT_EQ(ProfDuService(), Ancien);
  Application->GroupesDeTravail()->ChangerAffichage(nullptr, nullptr);
  options.AfficherRepartition = false;
  ASSERT_TRUE(EcrireOptionsProgramme(options));
}

// What a distribution tab's entry asks of the program: nothing is written on a base without the
// distribution of services nor in a session in consultation; a refused rebuilding writes
// nothing and shows why.
TEST_F(ReconstructionServicesProgramme, TheRebuildingOnEntryNeedsTheDistributionAndABaseOpenForChanges) {
  struct Cas {
    const char* Nom;
    bool AvecDistribution, Consultation, NouveauDisparu;
    std::uint32_t Prof;  // the link's teacher afterwards
    bool Message;
  };
  const Cas cas[] = {
      {"without the distribution", false, false, false, Ancien, false},
      {"in consultation", true, true, false, Ancien, false},
      {"with the distribution", true, false, false, Nouveau, false},
      // The new teacher's record disappears behind the orders' back: the link cannot name him.
      {"refused", true, false, true, Nouveau, true},
  };
  const TGenreTable* const genres[] = {&GenreServiceRepartition, &GenreRelationServicesRepartition,
                                       &GenreRelationServiceRepartClasse, &GenreRelationServiceRepartCours};
  IServicesGroupesDonnees* services = ServicesGroupesDonnees();
  ASSERT_NE(services, nullptr);
  std::vector<std::string> messages;
  TDialoguesDonnees& dialogues = DialoguesDonnees(*Base->Contexte());
  const auto afficher = dialogues.AfficherMessage;
  dialogues.AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t, const std::string&) {
    messages.push_back(texte);
    return 1;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    messages.clear();
    Distribution(c.AvecDistribution);
    Application->DefinirModeAcces(c.Consultation ? TApplicationClientServeur::ModeAccesConsultation
                                                : TApplicationClientServeur::ModeAccesNormal);
    if (c.NouveauDisparu) ASSERT_TRUE(TypeQo::Supprimer(TAccesProfesseurs::Table(Base)->Curseur(), Nouveau));
    const std::vector<std::uint8_t> avant = InstantaneGenres(Base, false, genres);
    services->RecalculerRepartition();
    EXPECT_EQ(ProfDuService(), c.Prof);
    if (c.Prof == Ancien || c.Message) EXPECT_EQ(InstantaneGenres(Base, false, genres), avant);
    EXPECT_EQ(messages.size(), c.Message ? 1u : 0u);
    Application->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
  }
  dialogues.AfficherMessage = afficher;
}

}  // namespace
}  // namespace brevanor::test
