// SCONET files cut short or malformed: the file is refused whole with its status (its
// counting pass meets the fault before any record is made), the later files are not read,
// and the records of the earlier files stay, linking only records that exist.
#include <gtest/gtest.h>

#include "exchange/sconet/OutilsSconet.h"
#include "kernel/ChampReference.h"

namespace brevanor::essai {
namespace {

using Eleve = TArticleDbSconetBEEEleveEleve;

class LectureSconet : public EssaiSconet {
 protected:
  // Reads the files one after the other on one root reader, as a run does; the status of the
  // last one ("" and 0: none).
  std::pair<std::string, int> LireSuite(const std::vector<std::pair<std::string, std::string>>& fichiers) {
    base->OuvrirTables();
    base->SetEtat(EI_EnChargement);
    auto racine = CreerPossede<TDbXMLReader>(base.get());
    std::pair<std::string, int> resultat;
    for (const auto& [racineFichier, texte] : fichiers) {
      for (TClasse::Acces f : FichiersSconet()) {
        std::unique_ptr<TFichierXML> fichier(dynamic_cast<TFichierXML*>(f().CreerVierge()));
        if (fichier->Racine != racineFichier) continue;
        racine->ViderDeclarations();
        fichier->DeclarerNoeuds(*racine);
        TPossede<TErreurStatut> statut(
            racine->LireFichier(Fichier(FichiersEcoleSconet().at(racineFichier), texte), fichier->Schema));
        resultat = statut ? std::pair<std::string, int>{statut->Message(), statut->GetStatut()}
                          : std::pair<std::string, int>{};
      }
    }
    base->SetEtat(EI_Valide);
    return resultat;
  }
  // The references of every record that name no live record of the base.
  std::vector<std::string> ReferencesOrphelines() {
    std::vector<std::string> r;
    for (TAccesClasseDbXML g : GenresSconet()) {
      for (TArticleDbXMLSconet* a : base->Articles(g())) {
        const TGenreSconet& genre = a->Declaration();
        for (std::size_t i = 0; i < genre.Champs.size(); ++i) {
          if (genre.Champs[i].Stockage != SS_Reference) continue;
          const auto champ = static_cast<std::int32_t>(i + 1);
          const TypeReferenceArticle ref = a->Colonne<TChampReference>(champ)->GetValeur(a->GetPosition());
          if (ref.Table == nullptr) continue;
          if (ref.Table->GetBase() != base.get() || ref.Table->EstTableDeTransitoires() || !ref.Table->Existe(ref.Position))
            r.push_back(std::string(g().Nom()) + "." + genre.Champs[i].Propriete);
        }
      }
    }
    return r;
  }
  static std::string Coupe(const std::string& texte, const std::string& avant) {
    return texte.substr(0, texte.find(avant));
  }
};

TEST_F(LectureSconet, EveryLinkOfTheWholeSchoolNamesARecordOfTheBase) {
  Lire(TousLesFichiers());
  EXPECT_EQ(ReferencesOrphelines(), std::vector<std::string>{});
}

TEST_F(LectureSconet, AFileCutShortIsRefusedWholeAndTheEarlierFilesStay) {
  const std::string eleves = ContenuFichierSconet("eleves.xml");
  // Inside an address, an option of a student, a structure, the previous year's schooling,
  // an attribute.
  for (const char* coupure : {"<LIBELLE_POSTAL>", "<NUM_OPTION>2", "<STRUCTURE><CODE_STRUCTURE>3ANG1",
                              "<CODE_STRUCTURE>4B", "ELENOET=\"502"}) {
    SCOPED_TRACE(coupure);
    Nouvelle();
    const auto statut = LireSuite({{"BEE_NOMENCLATURES", ContenuFichierSconet("nomenclatures.xml")},
                                   {"BEE_ELEVES", Coupe(eleves, coupure)}});
    EXPECT_EQ(statut, (std::pair<std::string, int>{"eleves.xml est corrompu.", StatutErreur}));
    EXPECT_NE(base->Journal().find("ERREUR : "), std::string::npos);
    // Nothing of the file is stored: no student half read, no link to a record cut short.
    for (TAccesClasseDbXML g : {sconet::ClasseDe<Eleve>(), sconet::ClasseDe<TArticleDbSconetBEEEleveAdresse>(),
                                sconet::ClasseDe<TArticleDbSconetBEEEleveOptionEleve>(),
                                sconet::ClasseDe<TArticleDbSconetBEEEleveStructures>(),
                                sconet::ClasseDe<TArticleDbSconetBEEEleveScolariteAnDernier>()})
      EXPECT_TRUE(base->Articles(g()).empty()) << g().Nom();
    EXPECT_EQ(Articles<TArticleDbSconetBEEParametres>().size(), 1u);
    EXPECT_NE(ParCle<TArticleDbSconetBEENomencRegime>("2"), nullptr);
    EXPECT_EQ(ReferencesOrphelines(), std::vector<std::string>{});
  }
}

TEST_F(LectureSconet, AMalformedFileStopsTheRunBeforeTheLaterFiles) {
  std::string structures = ContenuFichierSconet("structures.xml");
  structures.replace(structures.find("</GROUPE>"), 9, "</GROUPES>");
  const std::string journal = Lire(TousLesFichiers(), {{"BEE_STRUCTURES", structures}});
  // Nothing of the file is stored, the files before it stay, and the students and guardians
  // files are not read.
  EXPECT_TRUE(Articles<TArticleDbSconetBEEStructDivision>().empty());
  EXPECT_NE(ParCle<TArticleDbSconetBEENomencMEF>("10010012110"), nullptr);
  EXPECT_TRUE(Articles<Eleve>().empty());
  EXPECT_TRUE(Articles<TArticleDbSconetBEERespPersonne>().empty());
  EXPECT_NE(journal.find("Importation du fichier " + (Dossier / "structures.xml").string()), std::string::npos);
  EXPECT_EQ(journal.find("eleves.xml"), std::string::npos) << journal;
  EXPECT_NE(journal.find("ERREUR : Le traitement a échoué."), std::string::npos) << journal;
  EXPECT_EQ(ReferencesOrphelines(), std::vector<std::string>{});
}

TEST_F(LectureSconet, ANotXMLFileIsRefusedWithNothingStored) {
  for (const std::string& texte : {std::string(), std::string("BEE_ELEVES"), std::string("\xEF\xBB\xBF<BEE_ELEVES><"),
                                  std::string("<BEE_ELEVES><DONNEES><ELEVES><ELEVE ELEVE_ID=\"1\" ELEVE_ID=\"2\"/>")}) {
    Nouvelle();
    const auto statut = LireSuite({{"BEE_ELEVES", texte}});
    EXPECT_EQ(statut, (std::pair<std::string, int>{"eleves.xml est corrompu.", StatutErreur})) << texte;
    EXPECT_TRUE(Articles<Eleve>().empty()) << texte;
  }
}

}  // namespace
}  // namespace brevanor::essai
