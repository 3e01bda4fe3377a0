// The students, guardians and structures files of the invented school read into their
// records: links by code, by nesting and, at the end of each address, from the people already
// read to their address.
#include <gtest/gtest.h>

#include "exchange/sconet/OutilsSconet.h"
#include "platform/Dates.h"

namespace brevanor::essai {
namespace {

using Eleve = TArticleDbSconetBEEEleveEleve;
using AdresseEleve = TArticleDbSconetBEEEleveAdresse;
using Scolarite = TArticleDbSconetBEEEleveScolariteAnDernier;
using Option = TArticleDbSconetBEEEleveOption;
using OptionEleve = TArticleDbSconetBEEEleveOptionEleve;
using StructureEleve = TArticleDbSconetBEEEleveStructures;
using Personne = TArticleDbSconetBEERespPersonne;
using Responsable = TArticleDbSconetBEERespResponsableEleve;
using Division = TArticleDbSconetBEEStructDivision;
using Groupe = TArticleDbSconetBEEStructGroupe;
using MEFStructure = TArticleDbSconetBEEStructMEFAppartenace;
using DivisionGroupe = TArticleDbSconetBEEStructDivisionsAppartenance;

// A student kind as the program side derives it to transfer its records.
class TEleveTransfereSconet : public TArticleDbSconetBEEEleveEleve {
  BV_ARTICLE_DBXML(TEleveTransfereSconet, TArticleDbSconetBEEEleveEleve)
};

}  // namespace
BV_DEFINIR_ARTICLE(TEleveTransfereSconet, TArticleDbSconetBEEEleveEleve, {})
namespace {

class FichiersPersonnesSconet : public EssaiSconet {
 protected:
  std::string Eleves(const std::string& donnees) {
    return "<BEE_ELEVES><PARAMETRES><UAJ>0999901X</UAJ></PARAMETRES><DONNEES>" + donnees + "</DONNEES></BEE_ELEVES>";
  }
};

TEST_F(FichiersPersonnesSconet, StudentsFindTheirCodesAndTheirAddress) {
  Lire(TousLesFichiers());
  TArticleDbXMLSconet* helene = ParCle<Eleve>("1001");
  TArticleDbXMLSconet* noe = ParCle<Eleve>("1002");
  TArticleDbXMLSconet* maelle = ParCle<Eleve>("1003");
  ASSERT_TRUE(helene != nullptr && noe != nullptr && maelle != nullptr);
  // The students file is written in ISO-8859-15.
  EXPECT_EQ(helene->GetString(Eleve::Champ("Prenom")), "Hélène");
  EXPECT_EQ(maelle->GetString(Eleve::Champ("Nom")), "Quéméner");
  EXPECT_EQ(helene->GetString(Eleve::Champ("Elenoet")), "501");
  EXPECT_EQ(helene->GetTDateTime(Eleve::Champ("DateNaiss")), platform::EncoderDate(2011, 2, 14));
  EXPECT_EQ(CleDe(helene, Eleve::Champ("Pays")), "100");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("PaysNat")), "134");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("MEF")), "10010012110");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("DepartementNaiss")), "069");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("CommuneNaiss")), "69999");
  // " 2 " and " 3 " find the regime 2 and the provenance 3.
  EXPECT_EQ(CleDe(helene, Eleve::Champ("Regime")), "2");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("Provenance")), "3");
  EXPECT_EQ(CleDe(noe, Eleve::Champ("Regime")), "");
  EXPECT_EQ(CleDe(noe, Eleve::Champ("MEF")), "");
  EXPECT_EQ(CleDe(noe, Eleve::Champ("MotifSortie")), "DEM");
  // Two students of one address both get it; a student whose address is missing has none;
  // an address of nobody is stored all the same.
  EXPECT_EQ(CleDe(helene, Eleve::Champ("Adresse")), "7001");
  EXPECT_EQ(CleDe(noe, Eleve::Champ("Adresse")), "7001");
  EXPECT_EQ(helene->LireReference<AdresseEleve>(Eleve::Champ("Adresse"))->GetString(AdresseEleve::Champ("Ligne1Adresse")),
            "12 rue des Glycines");
  EXPECT_EQ(maelle->LireReference(Eleve::Champ("Adresse")), nullptr);
  EXPECT_EQ(maelle->GetString(Eleve::Champ("AdresseId")), "7002");
  ASSERT_NE(ParCle<AdresseEleve>("7003"), nullptr);
  EXPECT_EQ(ParCle<AdresseEleve>("7003")->GetString(AdresseEleve::Champ("Ligne1Adresse")), "1 place du Marché");
  // The schooling of the previous year points at its student.
  ASSERT_EQ(Articles<Scolarite>().size(), 1u);
  TArticleDbXMLSconet* scolarite = Articles<Scolarite>()[0];
  EXPECT_EQ(CleDe(scolarite, Scolarite::Champ("Eleve")), "1001");
  EXPECT_EQ(CleDe(scolarite, Scolarite::Champ("MEF")), "10010011110");
  EXPECT_EQ(scolarite->GetString(Scolarite::Champ("CodeStructure")), "4B");
  using Bourse = TArticleDbSconetBEEEleveBourse;
  ASSERT_EQ(Articles<Bourse>().size(), 1u);
  EXPECT_EQ(CleDe(Articles<Bourse>()[0], Bourse::Champ("Bourse")), "N1");
}

TEST_F(FichiersPersonnesSconet, AKindTheProgramSidePutsInPlaceReadsAndLinksAsTheKind) {
  Nouvelle();
  base->Adapter = [](TDefinitionTable& d) {
    if (d.ClasseArticle == &Eleve::ClasseStatique()) d.ClasseArticle = &TEleveTransfereSconet::ClasseStatique();
  };
  for (const std::string r : {"BEE_NOMENCLATURES", "BEE_ELEVES", "BEE_RESPONSABLES"})
    base->CheminsParRacine[r] = (DossierFichiersSconet() / FichiersEcoleSconet().at(r)).string();
  bool annule = false;
  base->Executer(annule);
  TArticleDbXMLSconet* helene = ParCle<Eleve>("1001");
  ASSERT_NE(helene, nullptr);
  EXPECT_EQ(helene->NomClasse(), "TEleveTransfereSconet");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("Regime")), "2");
  EXPECT_EQ(CleDe(helene, Eleve::Champ("Adresse")), "7001");
  EXPECT_EQ(Articles<OptionEleve>().size(), 2u);
  EXPECT_EQ(CleDe(Articles<Scolarite>()[0], Scolarite::Champ("Eleve")), "1001");
  EXPECT_EQ(CleDe(Articles<Responsable>()[0], Responsable::Champ("Eleve")), "1001");
}

TEST_F(FichiersPersonnesSconet, AnOptionOfAnUnknownStudentIsRefusedAfterItsWarning) {
  const std::string journal = Lire(TousLesFichiers());
  EXPECT_EQ(Articles<Option>().size(), 2u);
  const auto options = Articles<OptionEleve>();
  ASSERT_EQ(options.size(), 2u);
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(CleDe(options[i], OptionEleve::Champ("Eleve")), "1001");
    EXPECT_EQ(options[i]->GetString(OptionEleve::Champ("NumOption")), std::to_string(i + 1));
  }
  EXPECT_EQ(CleDe(options[0], OptionEleve::Champ("ModaliteElect")), "S");
  EXPECT_EQ(CleDe(options[1], OptionEleve::Champ("ModaliteElect")), "F");
  EXPECT_EQ(CleDe(options[1], OptionEleve::Champ("Matiere")), "030201");
  const std::string avertissement =
      "WARNING : L'article de type TArticleDbSconetBEEEleveEleve et de clé primaire 9999 n'existe pas !\r\n";
  EXPECT_NE(journal.find("Lecture des données OPTIONS.\r\n" + avertissement +
                         "ERREUR : TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent\r\n"),
            std::string::npos)
      << journal;
  // A student's structure of an unknown student: the warning alone, and no record.
  EXPECT_NE(journal.find("Lecture des données STRUCTURES.\r\n" + avertissement + "Lecture des données BOURSES."),
            std::string::npos);
  std::vector<std::string> structures;
  for (TArticleDbXMLSconet* s : Articles<StructureEleve>())
    structures.push_back(CleDe(s, StructureEleve::Champ("Eleve")) + " " +
                         s->GetString(StructureEleve::Champ("CodeStructure")) + " " +
                         s->GetString(StructureEleve::Champ("TypeStructure")));
  EXPECT_EQ(structures, (std::vector<std::string>{"1001 3A D", "1001 3ANG1 G", "1002 3A D"}));
}

TEST_F(FichiersPersonnesSconet, AnOptionWithoutAStudentCodeIsRefused) {
  // No warning, only the refusal.
  const std::string sansCode = Lire({"BEE_ELEVES"}, {{"BEE_ELEVES", Eleves("<OPTIONS><OPTION><OPTIONS_ELEVE>"
                                                                            "<NUM_OPTION>1</NUM_OPTION></OPTIONS_ELEVE>"
                                                                            "</OPTION></OPTIONS>")}});
  EXPECT_TRUE(Articles<OptionEleve>().empty());
  EXPECT_EQ(Articles<Option>().size(), 1u);
  EXPECT_NE(sansCode.find("ERREUR : TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent"),
            std::string::npos);
  EXPECT_EQ(sansCode.find("n'existe pas"), std::string::npos) << sansCode;
}

TEST_F(FichiersPersonnesSconet, APersonReadAfterItsAddressStaysWithoutIt) {
  Lire({"BEE_ELEVES"},
       {{"BEE_ELEVES", Eleves("<ELEVES><ELEVE ELEVE_ID=\"1\"><ADRESSE_ID>A</ADRESSE_ID></ELEVE></ELEVES>"
                              "<ADRESSES><ADRESSE ADRESSE_ID=\"A\"/><ADRESSE ADRESSE_ID=\"B\"/></ADRESSES>"
                              "<ELEVES><ELEVE ELEVE_ID=\"2\"><ADRESSE_ID>A</ADRESSE_ID></ELEVE>"
                              "<ELEVE ELEVE_ID=\"3\"><ADRESSE_ID>B</ADRESSE_ID></ELEVE></ELEVES>")}});
  EXPECT_EQ(CleDe(ParCle<Eleve>("1"), Eleve::Champ("Adresse")), "A");
  EXPECT_EQ(CleDe(ParCle<Eleve>("2"), Eleve::Champ("Adresse")), "");
  EXPECT_EQ(CleDe(ParCle<Eleve>("3"), Eleve::Champ("Adresse")), "");
}

TEST_F(FichiersPersonnesSconet, GuardiansFindTheirAddressProfessionAndStudents) {
  const std::string journal = Lire(TousLesFichiers());
  TArticleDbXMLSconet* marc = ParCle<Personne>("2001");
  TArticleDbXMLSconet* aline = ParCle<Personne>("2002");
  ASSERT_TRUE(marc != nullptr && aline != nullptr);
  EXPECT_EQ(CleDe(marc, Personne::Champ("Adresse")), "8001");
  EXPECT_EQ(CleDe(aline, Personne::Champ("Adresse")), "8001");
  EXPECT_EQ(marc->LireReference(Personne::Champ("Adresse"))->GetString(1), "8001");
  EXPECT_EQ(CleDe(marc, Personne::Champ("Profession")), "23");
  EXPECT_EQ(CleDe(aline, Personne::Champ("Profession")), "");
  EXPECT_EQ(marc->GetString(Personne::Champ("LLCivilite")), "Monsieur");
  std::vector<std::string> liens;
  for (TArticleDbXMLSconet* r : Articles<Responsable>())
    liens.push_back(CleDe(r, Responsable::Champ("Eleve")) + "/" + CleDe(r, Responsable::Champ("Personne")) + "/" +
                    CleDe(r, Responsable::Champ("Parente")) + "/" + r->GetString(Responsable::Champ("RespLegal")));
  EXPECT_EQ(liens, (std::vector<std::string>{"1001/2001/10/1", "1002/2002/20/1", "/2001//0"}));
  EXPECT_NE(journal.find("Lecture des données RESPONSABLES.\r\nWARNING : L'article de type "
                         "TArticleDbSconetBEEEleveEleve et de clé primaire 9999 n'existe pas !\r\n"),
            std::string::npos);
}

TEST_F(FichiersPersonnesSconet, GuardiansReadWithoutTheStudentsKeepEmptyStudents) {
  const std::string journal = Lire({"BEE_NOMENCLATURES", "BEE_RESPONSABLES"});
  for (TArticleDbXMLSconet* r : Articles<Responsable>()) {
    EXPECT_EQ(r->LireReference(Responsable::Champ("Eleve")), nullptr);
    EXPECT_NE(CleDe(r, Responsable::Champ("Personne")), "");
  }
  for (const char* code : {"1001", "1002", "9999"})
    EXPECT_NE(journal.find(std::string("TArticleDbSconetBEEEleveEleve et de clé primaire ") + code), std::string::npos);
}

TEST_F(FichiersPersonnesSconet, MEFAndClassLinksPointAtTheirClassOrGroup) {
  const std::string journal = Lire({"BEE_NOMENCLATURES", "BEE_STRUCTURES"});
  EXPECT_EQ(CleDe(ParCle<Division>("3A"), Division::Champ("Contrat")), "10");
  EXPECT_EQ(CleDe(ParCle<Division>("4B"), Division::Champ("Contrat")), "");
  EXPECT_EQ(ParCle<Groupe>("3ANG1")->GetString(Groupe::Champ("LibelleLong")), "3EME ANGLAIS 1");
  std::vector<std::string> mefs;
  for (TArticleDbXMLSconet* m : Articles<MEFStructure>()) {
    TArticleDbXMLSconet* structure = m->LireReference(MEFStructure::Champ("Structure"));
    mefs.push_back(CleDe(m, MEFStructure::Champ("MEF")) + "/" + (structure ? std::string(structure->NomClasse()) : "") +
                   "/" + CleDe(m, MEFStructure::Champ("Structure")) + "/" +
                   (m->GetBooleen(MEFStructure::Champ("EstGroupe")) ? "groupe" : "classe"));
  }
  EXPECT_EQ(mefs, (std::vector<std::string>{"10010012110/TArticleDbSconetBEEStructDivision/3A/classe",
                                            "10010011110///classe",
                                            "10010012110/TArticleDbSconetBEEStructGroupe/3ANG1/groupe",
                                            "/TArticleDbSconetBEEStructGroupe/3ANG1/groupe"}));
  std::vector<std::string> divisions;
  for (TArticleDbXMLSconet* d : Articles<DivisionGroupe>())
    divisions.push_back(CleDe(d, DivisionGroupe::Champ("Structure")) + "/" + CleDe(d, DivisionGroupe::Champ("Groupe")));
  EXPECT_EQ(divisions, (std::vector<std::string>{"3A/3ANG1", "/3ANG1", "4B/"}));
  // Unknown codes of these links are shown errors; the records stay.
  EXPECT_NE(journal.find("ERREUR : L'article de type TArticleDbSconetBEENomencMEF et de clé primaire 00000000000"),
            std::string::npos);
  EXPECT_NE(journal.find("ERREUR : L'article de type TArticleDbSconetBEEStructDivision et de clé primaire 3Z"),
            std::string::npos);
  EXPECT_NE(journal.find("WARNING : L'article de type TArticleDbSconetBEENomencContrat et de clé primaire 55"),
            std::string::npos);
}

}  // namespace
}  // namespace brevanor::essai
