// The council participants print on a school built by the product's orders and an in-memory
// participants display: the list in the print's sort with the display's sort given back, the
// rate's texts, the columns each display offers, and the sheets of presidents and teachers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/lists/FauxParticipantsConseilImp.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/councils/ParticipantsConseilImp.h"
#include "model/courses/Professeurs.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"

namespace brevanor::test {
namespace {

using essai::TFauxParticipants;
using essai::TPersonnelsEssai;
using essai::colFonctionPc;
using essai::colNomPc;
using essai::personne;

constexpr std::uint8_t modePc = 4;

class ParticipantsConseilImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    const std::vector<TColonneListeRessource<int>> aucune;
    (void)OuvrirEcole("participants", essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), modePc, 0, aucune);
    for (std::uint8_t affichage : {AffichageParticipantsProfesseurs, AffichageParticipantsPersonnels,
                                   AffichageParticipantsEleves, AffichageParticipantsResponsables}) {
      std::int32_t ordre = 0;
      for (const char* id : IdentifiantsColonnes(TTableColonnes::Participants))
        (void)Colonnes.Ajouter(modePc, ListeImpParticipants(affichage), id, Vue, ++ordre);
    }
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
  }
  void TearDown() override {
    InstallerServicesFichesPersonnels(nullptr);
    EssaiListeImp::TearDown();
  }
  TFauxParticipants Infos;
};

}  // namespace

// The selection of a display sorted by name, printed on the function: listed by function, the
// display sorted by name again afterwards (also when the run fails); the rate out of bound in
// red "XXX", no rate an empty cell, a rate its number and "%".
TEST_F(ParticipantsConseilImp, TheListFollowsThePrintSortAndLeavesTheDisplaySortedAsBefore) {
  Infos.Ajouter(11, personne(ParticipantAutreImp, 1, "ARNAUD", "Proviseur", TauxParticipantHorsBorne));
  Infos.Ajouter(12, personne(ParticipantAutreImp, 2, "BLANC", "CPE"));
  Infos.Ajouter(13, personne(ParticipantAutreImp, 3, "CARON", "Adjoint", 45));
  Infos.Ajouter(14, personne(ParticipantAutreImp, 4, "DUVAL", "Intendant"));
  Infos.Selection = {3, 1, 2};  // CARON, ARNAUD, BLANC
  std::vector<std::uint32_t> lignes;
  {
    TPorteeTriParticipants portee(Infos);
    lignes = CollecterParticipants(Infos, 0, colFonctionPc);
    EXPECT_EQ(Infos.ColonneTri(), colFonctionPc);
  }
  EXPECT_EQ(lignes, (std::vector<std::uint32_t>{13, 12, 11}));  // Adjoint, CPE, Proviseur
  EXPECT_EQ(Infos.ColonneTri(), colNomPc);
  EXPECT_EQ(Infos.Lignes(), (std::vector<std::uint32_t>{11, 12, 13, 14}));
  try {
    TPorteeTriParticipants portee(Infos);
    (void)CollecterParticipants(Infos, 1, colFonctionPc);
    throw std::runtime_error("run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Infos.ColonneTri(), colNomPc);
  EXPECT_EQ(Infos.Lignes(), (std::vector<std::uint32_t>{11, 12, 13, 14}));

  auto* liste = Creer<TImprimableListeParticipants>(*rapport, Organisateur, Colonnes.Catalogue(), modePc,
                                                    ListeImpParticipants(Infos.Affichage));
  rapport->AssocierImprimanteListe(*panneau);
  rapport->GetOptionsListe().AvecTitre = false;
  Choisir({{"ColParticipantNom", 300}, {"ColParticipantFonction", 300}, {"ColParticipantTOP", 200}});
  liste->Infos = &Infos;
  liste->Participants = lignes;
  ASSERT_TRUE(rapport->Lancer(false));
  ASSERT_EQ(Services.Pages.size(), 1u);
  std::vector<std::string> textes;
  TColor couleurXXX = clBlack;
  for (const auto& t : Services.Pages[0].Libres) {
    textes.push_back(t.Chaine);
    if (t.Chaine == "XXX") couleurXXX = t.Couleur;
  }
  EXPECT_EQ(textes, (std::vector<std::string>{"Long ColParticipantNom", "Long ColParticipantFonction",
                                              "Long ColParticipantTOP", "CARON", "Adjoint", "45 %", "BLANC", "CPE",
                                              "", "ARNAUD", "Proviseur", "XXX"}));
  EXPECT_EQ(couleurXXX, clRed);
}

// The birth date and the class only on the students display, the principal classes only on the
// teachers', the president mark only on the staff's; the civility only with civilities.
TEST_F(ParticipantsConseilImp, EachDisplayOffersItsOwnColumns) {
  struct TCas {
    std::uint8_t Affichage;
    bool Civilites;
    std::vector<std::string> Offertes;
  };
  const std::vector<TCas> cas{
      {AffichageParticipantsProfesseurs, true, {"ColParticipantCivilite", "ColParticipantAttributPP"}},
      {AffichageParticipantsPersonnels, false, {"ColParticipantAttributPdt"}},
      {AffichageParticipantsEleves, true,
       {"ColParticipantCivilite", "ColParticipantClasse", "ColParticipantDateNaissance"}},
      {AffichageParticipantsResponsables, false, {}},
  };
  const std::vector<std::string> variables{"ColParticipantCivilite", "ColParticipantClasse",
                                           "ColParticipantAttributPdt", "ColParticipantAttributPP",
                                           "ColParticipantDateNaissance"};
  for (const TCas& c : cas) {
    PreparerColonnesParticipants(Colonnes.Catalogue(), modePc, c.Affichage, c.Civilites);
    for (const std::string& id : variables) {
      std::uint32_t numero = 0;
      ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), modePc, ListeImpParticipants(c.Affichage), id, numero));
      const bool offerte = (Colonnes.Catalogue().Lire(numero).Options & BitColonnePeutEtreAffichee) != 0;
      EXPECT_EQ(offerte, std::find(c.Offertes.begin(), c.Offertes.end(), id) != c.Offertes.end())
          << int(c.Affichage) << " " << id;
    }
    // The name stays offered everywhere.
    std::uint32_t nom = 0;
    ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), modePc, ListeImpParticipants(c.Affichage),
                                       "ColParticipantNom", nom));
    EXPECT_NE(Colonnes.Catalogue().Lire(nom).Options & BitColonnePeutEtreAffichee, 0);
  }
}

// Three presidents and one teacher give four sheets, three from the president records; a row
// that cannot be read any more leaves its sheet out, counted for the run's notice.
TEST_F(ParticipantsConseilImp, PresidentsAndATeacherGiveOneSheetEachThePresidentsFromTheirRecords) {
  TPersonnelsEssai personnels;
  for (std::uint32_t n : {1u, 2u, 3u}) {
    TFichePersonnel f;
    f.Nom = "PRESIDENT" + std::to_string(n);
    f.Prenom = "Paul";
    f.Adresse[0] = std::to_string(n) + " rue des Lilas";
    personnels.Presidents[n] = f;
  }
  InstallerServicesFichesPersonnels(&personnels);
  Infos.Ajouter(21, personne(ParticipantPresidentImp, 1, "PRESIDENT1", ""));
  Infos.Ajouter(22, personne(ParticipantPresidentImp, 2, "PRESIDENT2", ""));
  Infos.Ajouter(23, personne(ParticipantProfesseurImp, Ecole.Professeurs[0], "", ""));
  Infos.Ajouter(24, personne(ParticipantPresidentImp, 3, "PRESIDENT3", ""));
  TDonneesFicheRenseignementBase donnees{Base};
  auto* fiches = Creer<TImprimableFicheParticipants>(*rapport, Base, donnees);
  rapport->AssocierImprimanteListe(*panneau);
  fiches->Initialiser(Infos, CollecterParticipants(Infos, 1, -1));
  ASSERT_EQ(fiches->Ressources.Nombre(), 4);
  ASSERT_TRUE(rapport->Lancer(false));
  ASSERT_EQ(Services.Pages.size(), 4u);
  EXPECT_GE(personnels.Lectures, 3);
  for (std::size_t page = 0; page < 4; ++page) {
    std::string tout;
    for (const auto& t : Services.Pages[page].Libres) tout += t.Chaine + "|";
    for (const auto& t : Services.Pages[page].Textes) tout += t.Chaine + "|";
    const std::uint32_t n = page < 2 ? static_cast<std::uint32_t>(page + 1) : page == 3 ? 3u : 0u;
    if (n == 0) {
      EXPECT_NE(tout.find(TAccesProfesseurs::GetNom(Base, Ecole.Professeurs[0])), std::string::npos) << tout;
      continue;
    }
    EXPECT_NE(tout.find("PRESIDENT" + std::to_string(n) + " Paul"), std::string::npos) << tout;
    EXPECT_NE(tout.find(std::to_string(n) + " rue des Lilas"), std::string::npos) << tout;
  }
  // The president's row gone from the display: his sheet left out and counted, the others printed.
  Services.Pages.clear();
  Infos.Rangees.erase(21);
  EXPECT_TRUE(rapport->Lancer(false));
  EXPECT_EQ(Services.Pages.size(), 3u);
  EXPECT_EQ(fiches->FichesOmises(), 1);
}

}  // namespace brevanor::test
