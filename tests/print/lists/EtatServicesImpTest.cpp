// The teacher service statement's rows on a school built through the orders: the overtime
// status around one minute, the address rows (none for an empty address, so no telephone and
// no SMS mark), the weighting columns of a coefficient 1, each sheet ending on its page, the
// personal data rows only with their options, cells cut to 100 characters on a character
// boundary, the teachers each mail mode prints, and the teaching window's mark and the
// teachers' position given back when building fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/people/InfosProfesseurs.h"
#include "print/lists/EtatServicesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class EtatServicesImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    const std::vector<TColonneListeRessource<int>> aucune;
    (void)OuvrirEcole("etat-services", essai::DescriptionEcoleSimple(6, 2, 3, 2, 1), 4, 0, aucune);
    Contexte.Base = Base;
    Contexte.LignesParPage = 60;
  }
  void Courant(std::uint32_t p) { ASSERT_TRUE(TAccesProfesseurs::Table(Base)->AllerA(p)); }
  std::vector<TLigneListeRessource> Lignes(std::vector<std::uint32_t> professeurs) {
    return ConstruireLignesFicheVS(Contexte, professeurs, 2, nullptr);
  }
  static std::vector<const TLigneListeRessource*> DeSorte(const std::vector<TLigneListeRessource>& lignes,
                                                          std::int32_t sorte) {
    std::vector<const TLigneListeRessource*> r;
    for (const auto& l : lignes)
      if (l.Sorte == sorte) r.push_back(&l);
    return r;
  }
  TContexteEtatServices Contexte;
};

// The teaching window as the statement sees it.
struct TFenetreEs : IFenetreEnseignementImp {
  int Gardes = 0, Rendus = 0;
  void Garder() override { ++Gardes; }
  void Rendre() override { ++Rendus; }
};

}  // namespace

// H at or below -1 minute: incomplete with the value; strictly inside one minute: complete; at
// +1 minute the value.
TEST_F(EtatServicesImp, OvertimeStatusAroundOneMinute) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const double minute = 1.0 / 1440;
  const double occupation = TAccesProfesseurs::GetOccupationPonderee(Base, p);
  struct TCas {
    double Ecart;  // occupation less the service owed
    const char* Attendu;
  } cas[] = {{-minute, "FicAffInfosProfesseurEnseignementSIncomplet"},
             {-minute / 2, "FicAffInfosProfesseurEnseignementSComplet"},
             {minute / 2, "FicAffInfosProfesseurEnseignementSComplet"},
             {minute, nullptr}};
  for (const TCas& c : cas) {
    ASSERT_TRUE(ModifierQuotiteServiceTableauProfesseurs(Base, {p}, occupation - c.Ecart));
    const auto lignes = Lignes({p});
    const auto statut = DeSorte(lignes, SorteStatutHSAFicheVS);
    ASSERT_EQ(statut.size(), 1u);
    const std::string& t = statut[0]->Textes[1];
    EXPECT_EQ(t.rfind(TraduireOuCle("FicAffInfosProfesseurEnseignementTitreHSA"), 0), 0u) << t;
    if (c.Attendu != nullptr) {
      EXPECT_NE(t.find(TraduireOuCle(c.Attendu)), std::string::npos) << c.Ecart << " " << t;
      const std::string incomplet = TraduireOuCle("FicAffInfosProfesseurEnseignementSIncomplet") + " (";
      EXPECT_EQ(t.find(incomplet) != std::string::npos, c.Ecart <= -minute) << t;
    } else {
      EXPECT_NE(t.find(HeuresEtMinutes(TDuree(minute))), std::string::npos) << t;
      EXPECT_EQ(t.find(TraduireOuCle("FicAffInfosProfesseurEnseignementSComplet")), std::string::npos) << t;
    }
  }
}

// An empty address gives no address row, so no telephone and no SMS mark, and the teacher's
// frame counts no address line; an address gives one row carrying the telephones and the mark.
TEST_F(EtatServicesImp, AddressRowsCarryTheTelephonesOnlyWhenThereIsAnAddress) {
  const std::uint32_t avec = Ecole.Professeurs[0], sans = Ecole.Professeurs[1];
  TypeInfosProfesseur a;
  TInfosProfesseur::InitialiserArticle(Base, a, avec);
  EcrireTexteCourt(&a.Adresse1, 32, "  12 rue des Lilas ");
  EcrireTexteCourt(&a.CodePostal, 5, "75011");
  EcrireTexteCourt(&a.NumeroTel1, 20, "0102030405");
  ASSERT_TRUE(CreerInfosProfesseurSurModele(Base, a));
  Courant(avec);
  ASSERT_TRUE(ModifierAccepteSMSProfesseur(Base, true));
  EXPECT_EQ(TexteAdresseProfesseur(Base, avec, nullptr), "12 rue des Lilas 75011");
  const auto lignesAvec = Lignes({avec});
  const auto adresse = DeSorte(lignesAvec, SorteAdresseFicheVS + SorteValeursDecalage);
  ASSERT_EQ(adresse.size(), 1u);
  EXPECT_EQ(adresse[0]->Textes[2], "12 rue des Lilas 75011");
  EXPECT_EQ(adresse[0]->Textes[11], "0102030405");
  EXPECT_TRUE(adresse[0]->Marque);
  EXPECT_EQ(DeSorte(lignesAvec, SorteNomFicheVS)[0]->Ligne, 1);

  const auto lignesSans = Lignes({sans});
  EXPECT_TRUE(DeSorte(lignesSans, SorteAdresseFicheVS + SorteValeursDecalage).empty());
  EXPECT_EQ(DeSorte(lignesSans, SorteNomFicheVS)[0]->Ligne, 0);
  // A long address is cut into the lines the measure gives; only the first carries telephones.
  Contexte.CouperAdresse = [](const std::string&) { return std::vector<std::string>{"12 rue", "des Lilas"}; };
  const auto lignesDeux = Lignes({avec});
  const auto deux = DeSorte(lignesDeux, SorteAdresseFicheVS + SorteValeursDecalage);
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_TRUE(deux[1]->Textes[11].empty());
  EXPECT_FALSE(deux[1]->Marque);
}

// A teaching line weighted 1 leaves the weighting's name and its weighted hours empty.
TEST_F(EtatServicesImp, CoefficientOneLeavesTheWeightingColumnsEmpty) {
  bool vu = false;
  for (std::uint32_t p : Ecole.Professeurs) {
    const auto lignes = Lignes({p});
    for (const TLigneListeRessource* l : DeSorte(lignes, SorteLigneServiceFicheVS)) {
      vu = true;
      EXPECT_FALSE(l->Textes[15].empty());  // the hours
      EXPECT_TRUE(l->Textes[16].empty());
      EXPECT_TRUE(l->Textes[17].empty());
    }
  }
  EXPECT_TRUE(vu) << "no teaching line in the school";
}

// Each sheet starts a page with its title and ends on its page's end, also when it runs over
// a page; every row but the page fill belongs to its teacher, so that a page's document is named after him.
TEST_F(EtatServicesImp, EachSheetStartsAPageAndFillsItsLast) {
  const std::vector<std::uint32_t> professeurs = {Ecole.Professeurs[0], Ecole.Professeurs[2]};
  for (std::int32_t r : {60, 20}) {
    Contexte.LignesParPage = r;
    const auto lignes = Lignes(professeurs);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.size() % static_cast<std::size_t>(r), 0u) << r;
    const auto titres = DeSorte(lignes, SorteTitreFicheVS);
    ASSERT_EQ(titres.size(), 2u) << r;
    for (std::size_t k = 0; k < titres.size(); ++k) {
      EXPECT_EQ((titres[k]->Numero - 1) % r, 0) << r;
      EXPECT_EQ(titres[k]->Ressource, professeurs[k]);
      EXPECT_NE(titres[k]->Textes[0].find(TAccesProfesseurs::GetNom(Base, professeurs[k])), std::string::npos);
    }
    for (const auto& l : lignes)
      if (l.Sorte != SorteBlancheFicheVS) EXPECT_EQ(l.GenreImp, GenreImpProfesseur);
    if (r == 20) EXPECT_GT(titres[1]->Numero - titres[0]->Numero, r);  // the first sheet ran over a page
  }
}

// The birth and diploma rows only with their options; a comment longer than a cell is cut to
// 100 characters, never inside one.
TEST_F(EtatServicesImp, PersonalRowsFollowTheOptionsAndCellsAreCutOnACharacter) {
  const std::uint32_t p = Ecole.Professeurs[0];
  Courant(p);
  ASSERT_TRUE(ModifierNumeroInseeProfesseur(Base, "1234567890123"));
  std::string commentaire;
  for (int i = 0; i < 127; ++i) commentaire += "é";  // 254 bytes, 127 characters
  ASSERT_TRUE(ModifierCommentaireProfesseur(Base, commentaire));
  auto lignes = Lignes({p});
  EXPECT_TRUE(DeSorte(lignes, SorteNaissanceFicheVS).empty());
  EXPECT_TRUE(DeSorte(lignes, SorteDiplomeFicheVS + SorteValeursDecalage).empty());
  EXPECT_TRUE(DeSorte(lignes, SorteCommentaireFicheVS + SorteValeursDecalage).empty());
  Contexte.Options.NoInsee = true;
  Contexte.Options.PosteCommentaire = true;
  lignes = Lignes({p});
  const auto insee = DeSorte(lignes, SorteDiplomeFicheVS + SorteValeursDecalage);
  ASSERT_EQ(insee.size(), 1u);
  EXPECT_EQ(insee[0]->Textes[11], "1234567890123");
  const auto c = DeSorte(lignes, SorteCommentaireFicheVS + SorteValeursDecalage);
  ASSERT_EQ(c.size(), 1u);
  const std::string& cellule = c[0]->Textes[2];
  EXPECT_EQ(cellule.size(), 200u);  // 100 two-byte characters
  EXPECT_EQ(cellule, commentaire.substr(0, 200));
}

// Mode 2 prints all; mode 0 (the messages) those with an address; mode 1 (the paper part) those
// without one in mail mode 1, none in mail mode 0, all in mail mode 2; with other recipients
// chosen nobody is left out. An address of blanks is none.
TEST_F(EtatServicesImp, EachModePrintsItsTeachers) {
  const std::uint32_t a = Ecole.Professeurs[0], blancs = Ecole.Professeurs[1], sans = Ecole.Professeurs[2];
  Courant(a);
  ASSERT_TRUE(ModifierEmailProfesseur(Base, "a@ecole.fr"));
  Courant(blancs);
  ASSERT_TRUE(ModifierEmailProfesseur(Base, "   "));
  const std::vector<std::uint32_t> tous = {a, blancs, sans};
  TOptionsCibleEmailZOK o;
  o.SetDestinataires(BitDestinataire(destProfesseurs));
  struct TCas {
    std::uint8_t Mode, ModeEmail;
    std::vector<std::uint32_t> Attendus;
  } cas[] = {{2, 0, tous}, {0, 1, {a}}, {1, 1, {blancs, sans}}, {1, 0, {}}, {1, 2, tous}};
  for (const TCas& c : cas) {
    o.Mode = c.ModeEmail;
    EXPECT_EQ(ProfesseursFicheVS(Base, tous, c.Mode, &o), c.Attendus) << int(c.Mode) << " " << int(c.ModeEmail);
  }
  o.SetDestinataires(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  o.Mode = 1;
  EXPECT_EQ(ProfesseursFicheVS(Base, tous, 0, &o), tous);
}

// The teaching window's mark and the teachers' position are given back after the rows, also
// when building a sheet fails.
TEST_F(EtatServicesImp, TheWindowsMarkAndThePositionAreGivenBackWhenBuildingFails) {
  TFenetreEs fenetre;
  Contexte.Fenetre = &fenetre;
  const std::uint32_t p = Ecole.Professeurs[0];
  TypeInfosProfesseur a;
  TInfosProfesseur::InitialiserArticle(Base, a, p);
  EcrireTexteCourt(&a.Adresse1, 32, "1 place du Marché");
  ASSERT_TRUE(CreerInfosProfesseurSurModele(Base, a));
  Courant(Ecole.Professeurs[2]);
  (void)Lignes({p});
  EXPECT_EQ(fenetre.Gardes, 1);
  EXPECT_EQ(fenetre.Rendus, 1);
  Contexte.CouperAdresse = [](const std::string&) -> std::vector<std::string> { throw std::runtime_error("mesure"); };
  EXPECT_THROW((void)Lignes({Ecole.Professeurs[1], p}), std::runtime_error);
  EXPECT_EQ(fenetre.Gardes, 2);
  EXPECT_EQ(fenetre.Rendus, 2);
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(Base), Ecole.Professeurs[2]);
}

// The defaults' teacher: the first selected one that exists, else the first teacher by
// position; with none every option is off.
TEST_F(EtatServicesImp, TheDefaultsTeacherIsTheFirstSelectedElseTheFirstByPosition) {
  EXPECT_EQ(ProfesseurReferenceEtatServices(Base, {999999, Ecole.Professeurs[2]}), Ecole.Professeurs[2]);
  EXPECT_EQ(ProfesseurReferenceEtatServices(Base, {}), Ecole.Professeurs[0]);
  TOptionsEtatServices aucun = OptionsEtatServicesParDefaut(Base, 0);
  for (std::size_t i = 0; i < NombreOptionsEtatServices; ++i)
    EXPECT_FALSE(*OptionEtatServices(aucun, i)) << ClesOptionsEtatServices[i];
  EXPECT_TRUE(OptionsEtatServicesParDefaut(Base, Ecole.Professeurs[0]).SignatureChefEtb);
}

// The thirteen options read from and written to their keys, the current values as defaults.
TEST_F(EtatServicesImp, OptionsReadAndWrittenUnderTheirKeys) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsEtatServices o;
  o.Email = o.SignatureChefEtb = true;
  EcrireOptionsEtatServices(*sac, o);
  for (const char* cle : ClesOptionsEtatServices) EXPECT_TRUE(sac->Existe(cle)) << cle;
  TOptionsEtatServices lu;
  lu.Telephone1 = true;  // absent keys keep the current value: here all are present
  LireOptionsEtatServices(sac.get(), lu);
  EXPECT_TRUE(lu.Email);
  EXPECT_TRUE(lu.SignatureChefEtb);
  EXPECT_FALSE(lu.Telephone1);
}

}  // namespace brevanor::test
