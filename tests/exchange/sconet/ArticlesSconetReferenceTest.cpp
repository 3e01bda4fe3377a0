// The SCONET record kinds as declared (fields, names on the reader, indexes, conversions) and
// the four reference files of the invented school read into them: the PARAMETRES block,
// geography, establishments inside and outside an academy, the school's common data and the
// nomenclatures with their references by code.
#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/sconet/OutilsSconet.h"
#include "kernel/Index.h"
#include "platform/Dates.h"

namespace brevanor::essai {
namespace {

using Parametres = TArticleDbSconetBEEParametres;
using Commune = TArticleDbSconetBEEGeoCommune;
using Pays = TArticleDbSconetBEEGeoPaysNationalite;
using Etablissement = TArticleDbSconetBEEEtabmtEtablissement;
using CommunUAJ = TArticleDbSconetBEECommunUAJ;
using AnneeScolaire = TArticleDbSconetBEECommunAnneeScolaire;
using MEF = TArticleDbSconetBEENomencMEF;
using Matiere = TArticleDbSconetBEENomencMatiere;
using Programme = TArticleDbSconetBEENomencProgramme;
using PCS = TArticleDbSconetBEENomencPCSSituation;
using Regime = TArticleDbSconetBEENomencRegime;

// Builds every declared kind twice, as a table in a test base and as a field list in a reader, and
// compares both with the same declaration. A kind whose columns, indexes or names on the reader
// drift from its declaration fails here, with its name given by the trace.
TEST(GenresSconet, EachKindMakesItsFieldsNamesAndIndexesFromItsDeclaration) {
  for (TAccesClasseDbXML acces : GenresSconet()) {
    const TClasseArticleDbXMLMeta& classe = acces();
    SCOPED_TRACE(std::string(classe.Nom()));
    auto base = CreerPossede<TBaseEssaiSconet>();
    TTableDbXML* table = TTableEssai::ClasseStatique().CreerTable(classe, base.get());
    auto* article = dynamic_cast<TArticleDbXMLSconet*>(TArticle::CreerArticleTransitoire(classe, nullptr, MaxInt));
    ASSERT_NE(article, nullptr);
    const TGenreSconet& genre = article->Declaration();
    EXPECT_EQ(std::string(genre.Nom), classe.Nom());
    // Field 0 is the program side's number, then one column per declared field.
    ASSERT_EQ(table->NombreChamps(), static_cast<std::int32_t>(genre.Champs.size()) + 1);
    // Index 0 by default, 1 the program side's number, then the key, then the other indexes.
    EXPECT_EQ(table->Index(1)->GetNom(), "NumeroArticleTableQo");
    // The index of the key field goes in front wherever that field is declared, while the others
    // keep their declaration order. Fields declared with the indexes A, K (key) and B are thus
    // expected as K, A, B at numbers 2, 3 and 4.
    std::vector<std::string> attendus;
    std::int32_t dernierNomme = 0;
    for (std::size_t i = 0; i < genre.Champs.size(); ++i) {
      const TChampSconet& c = genre.Champs[i];
      if (c.Index != nullptr && c.Cle) attendus.insert(attendus.begin(), c.Index);
      if (c.Index != nullptr && !c.Cle) attendus.push_back(c.Index);
      // Field i of the declaration is column i + 1, because column 0 is taken. If the last field
      // with a name in the file stands at i = 3, this ends at 4 and the reader must hold 5 names,
      // the unused one for column 0 included.
      if (c.Xml != nullptr) dernierNomme = static_cast<std::int32_t>(i + 1);
      EXPECT_EQ(table->Champ(static_cast<std::int32_t>(i + 1))->GetNom(), c.Propriete);
    }
    // Stops the test on a wrong count, since the loop below asks the table for indexes up to this
    // number.
    ASSERT_EQ(table->NombreIndex(), 2 + static_cast<std::int32_t>(attendus.size()));
    for (std::size_t k = 0; k < attendus.size(); ++k)
      EXPECT_EQ(table->Index(static_cast<std::int32_t>(k + 2))->GetNom(), attendus[k]);
    // Starts at 0, which is neither expected result, so the check below also proves that
    // AffecterCle wrote the index. It gives 2, the place of the key's index, or MaxInt for a kind
    // without a key, whose key then reads back as empty.
    std::int32_t index = 0;
    article->AffecterCle("K1", index);
    std::string cle;
    article->LireCle(cle);
    const bool avecCle = std::any_of(genre.Champs.begin(), genre.Champs.end(), [](const auto& c) { return c.Cle; });
    EXPECT_EQ(index, avecCle ? 2 : MaxInt);
    EXPECT_EQ(cle, avecCle ? "K1" : "");
    // The reader names every field read from the file, and sizes its names to the last one.
    auto lecteur = CreerPossede<TDbXMLReader>();
    classe.DeclarerChamps(*lecteur);
    EXPECT_EQ(static_cast<std::int32_t>(lecteur->NomsChamps.size()), dernierNomme + 1);
    // Fields without a name in the file are skipped: they have a column but nothing to look up on
    // the reader.
    for (std::size_t i = 0; i < genre.Champs.size(); ++i)
      if (genre.Champs[i].Xml != nullptr) {
        EXPECT_EQ(lecteur->NumeroChamp(genre.Champs[i].Xml), static_cast<std::int32_t>(i + 1));
      }
    // The transient record is held by a plain pointer, unlike the base and the reader, so it is
    // released by hand at the end of each turn.
    article->Liberer();
  }
}

TEST(GenresSconet, AFieldWithoutConversionGivesTheKindsError) {
  auto base = CreerPossede<TBaseEssaiSconet>();
  (void)TTableEssai::ClasseStatique().CreerTable(Parametres::ClasseStatique(), base.get());
  auto* article = dynamic_cast<TArticleDbXMLSconet*>(
      TArticle::CreerArticleTransitoire(Parametres::ClasseStatique(), nullptr, MaxInt));
  // One declared field that has no conversion, then numbers that are not those of a convertible
  // field, such as 0 for the program side's number. They must all end in the same error rather
  // than in a silent success.
  for (std::int32_t champ : {Parametres::Champ("NoeudRacineParam"), 0, 6, -1}) {
    // The status returned belongs to the caller, so it is held by an owner that frees it at each
    // turn.
    TPossede<TErreurStatut> statut(article->Convertir(champ, "x"));
    ASSERT_NE(statut, nullptr) << champ;
    EXPECT_EQ(statut->Message(), "TArticleDbSconetBEEParametres.Convertir : Champ inconnu !");
    EXPECT_EQ(statut->GetStatut(), StatutErreurTracee);
  }
  article->Liberer();
}

// Adds nothing to the common fixture; it gives these tests a suite name of their own.
class FichiersReferenceSconet : public EssaiSconet {};

// All seven files are read into one base, and each adds its own block to the same table. The block
// names the root it came from, which lets the test recover the order of reading.
TEST_F(FichiersReferenceSconet, EachFileGivesOnePARAMETRESRecordNamingItsRoot) {
  Lire(TousLesFichiers());
  std::vector<std::string> racines;
  for (TArticleDbXMLSconet* p : Articles<Parametres>()) {
    racines.push_back(p->GetString(Parametres::Champ("NoeudRacineParam")));
    EXPECT_EQ(p->GetString(Parametres::Champ("ParametresUAJ")), "0999901X");
    // A bare year reads as no date.
    EXPECT_EQ(p->GetTDateTime(Parametres::Champ("ParametresAnneeScolaire")), 0);
    EXPECT_EQ(p->GetTDateTime(Parametres::Champ("ParametresDateExport")), platform::EncoderDate(2025, 9, 12));
  }
  // In the reading order of the file kinds.
  EXPECT_EQ(racines, (std::vector<std::string>{"BEE_GEOGRAPHIQUE", "BEE_ETABLISSEMENTS", "BEE_COMMUN",
                                               "BEE_NOMENCLATURES", "BEE_STRUCTURES", "BEE_ELEVES",
                                               "BEE_RESPONSABLES"}));
  EXPECT_NE(base->Journal().find("Le traitement s'est terminé correctement."), std::string::npos) << base->Journal();
}

TEST_F(FichiersReferenceSconet, TheFolderRememberedIsThatOfThePathShownToTheUser) {
  // The file read from a temporary folder (an unzipped archive) under the path the user chose.
  Nouvelle();
  // Two maps share the root as their key: this one holds the path really opened, the next one the
  // path the user knows.
  base->CheminsParRacine["BEE_GEOGRAPHIQUE"] = Fichier("geographie.xml", ContenuFichierSconet("geographie.xml"));
  base->CheminsAffiches["BEE_GEOGRAPHIQUE"] = "/home/secretariat/sconet/export.zip";
  bool annule = false;
  base->Executer(annule);
  EXPECT_EQ(Articles<Commune>().size(), 2u);
  // Only the parent folder of the shown path is kept, without the archive's name. The folder of
  // the file really read must not appear, as it would be useless once the temporary folder is
  // gone.
  EXPECT_EQ(base->DossierEcrit, "/home/secretariat/sconet");
}

TEST_F(FichiersReferenceSconet, EstablishmentsTakeTheNumberOfTheirAcademy) {
  Lire({"BEE_ETABLISSEMENTS"});
  ASSERT_EQ(Articles<TArticleDbSconetBEEEtabmtAcademie>().size(), 1u);
  // One establishment is declared inside an academy and the other outside any, which gives the two
  // cases of the link checked below.
  TArticleDbXMLSconet* dansAcademie = ParCle<Etablissement>("0999902Y");
  TArticleDbXMLSconet* seul = ParCle<Etablissement>("0999903Z");
  ASSERT_NE(dansAcademie, nullptr);
  ASSERT_NE(seul, nullptr);
  // The link is a plain integer holding the academy's record number, not a reference, so it is
  // compared with Numero() of the one academy read.
  EXPECT_EQ(dansAcademie->GetInteger(Etablissement::Champ("NumeroAcademie")),
            Articles<TArticleDbSconetBEEEtabmtAcademie>()[0]->Numero());
  EXPECT_EQ(dansAcademie->GetString(Etablissement::Champ("DenomCompl")), "DES TILLEULS");
  EXPECT_EQ(dansAcademie->GetTDateTime(Etablissement::Champ("DateOuverture")), platform::EncoderDate(1971, 9, 1));
  // 0 stands for no academy. It also shows that the academy of an earlier establishment does not
  // leak into one declared outside.
  EXPECT_EQ(seul->GetInteger(Etablissement::Champ("NumeroAcademie")), 0);
  // An unreadable date is stored as 0 without a message.
  EXPECT_EQ(seul->GetTDateTime(Etablissement::Champ("DateFermeture")), 0);
  EXPECT_EQ(base->Journal().find("pas encore"), std::string::npos);
}

TEST_F(FichiersReferenceSconet, TheSchoolPointsAtItsCityAndAnUnknownCountryIsAShownWarning) {
  // Geography comes before the common file, so the city already exists when the school refers to
  // it. The same school read without geography is the subject of the next test.
  const std::string journal = Lire({"BEE_GEOGRAPHIQUE", "BEE_COMMUN"});
  ASSERT_EQ(Articles<CommunUAJ>().size(), 1u);
  TArticleDbXMLSconet* ecole = Articles<CommunUAJ>()[0];
  EXPECT_EQ(CleDe(ecole, CommunUAJ::Champ("CommuneInsee")), "69999");
  EXPECT_EQ(ecole->LireReference<Commune>(CommunUAJ::Champ("CommuneInsee"))->GetString(Commune::Champ("LibelleLong")),
            "VAL-DES-SAULES");
  // A code with no record leaves the reference empty, but the school's record is kept and its
  // other fields are filled.
  EXPECT_EQ(ecole->LireReference(CommunUAJ::Champ("Pays")), nullptr);
  const std::string avertissement =
      "WARNING : L'article de type TArticleDbSconetBEEGeoPaysNationalite et de clé primaire 777 n'existe pas !";
  EXPECT_NE(journal.find(avertissement + "\r\n"), std::string::npos) << journal;
  // The same text must also reach the progress display: a warning found only in the log would not
  // be a shown one.
  EXPECT_NE(base->Patience.Trace.find(avertissement), std::string::npos);
  // Texts as read keep their blanks.
  EXPECT_EQ(ecole->GetString(CommunUAJ::Champ("DenomCompl")), "  LES PEUPLIERS  ");
  EXPECT_EQ(ecole->GetString(CommunUAJ::Champ("NomResp")), "Mme Aubépine Carrel");
  ASSERT_EQ(Articles<AnneeScolaire>().size(), 1u);
  EXPECT_EQ(Articles<AnneeScolaire>()[0]->GetTDateTime(AnneeScolaire::Champ("DateFinEleve")),
            platform::EncoderDate(2026, 7, 4));
  using Periode = TArticleDbSconetBEECommunPeriodePedagogique;
  std::vector<std::string> periodes;
  for (auto* p : Articles<Periode>()) periodes.push_back(p->GetString(Periode::Champ("LLPeriode")));
  EXPECT_EQ(periodes, (std::vector<std::string>{"1er trimestre", "2e trimestre"}));
  using Fermeture = TArticleDbSconetBEECommunCalendrierFermeture;
  ASSERT_EQ(Articles<Fermeture>().size(), 1u);
  EXPECT_EQ(Articles<Fermeture>()[0]->GetTDateTime(Fermeture::Champ("DateDebut")), platform::EncoderDate(2025, 10, 18));
}

TEST_F(FichiersReferenceSconet, AGeographyRecordIsFoundByItsKeyOnlyOnceRead) {
  // The common file read alone: its city is not known yet.
  const std::string journal = Lire({"BEE_COMMUN"});
  // The school is stored even though its city is missing, and its reference stays null. The code
  // 69999 survives only in the warning.
  EXPECT_EQ(Articles<CommunUAJ>()[0]->LireReference(CommunUAJ::Champ("CommuneInsee")), nullptr);
  EXPECT_NE(journal.find("WARNING : L'article de type TArticleDbSconetBEEGeoCommune et de clé primaire 69999"),
            std::string::npos);
}

TEST_F(FichiersReferenceSconet, ProgrammesKeepAnUnknownMEFEmptyWithAShownError) {
  const std::string journal = Lire({"BEE_NOMENCLATURES"});
  const auto programmes = Articles<Programme>();
  // Both records must exist before they are taken by position below; the second is the one with
  // the unknown code.
  ASSERT_EQ(programmes.size(), 2u);
  EXPECT_EQ(CleDe(programmes[0], Programme::Champ("MEF")), "10010012110");
  EXPECT_EQ(CleDe(programmes[0], Programme::Champ("Matiere")), "061300");
  EXPECT_EQ(programmes[0]->GetDouble(Programme::Champ("Horaire")), 3.5);
  // An unknown MEF empties the reference as an unknown country does, but it is logged as an error
  // and not as a warning. Neither stops the reading, so the programme is still stored.
  EXPECT_EQ(programmes[1]->LireReference(Programme::Champ("MEF")), nullptr);
  EXPECT_NE(journal.find("ERREUR : L'article de type TArticleDbSconetBEENomencMEF et de clé primaire 99999999999 "
                         "n'existe pas !\r\n"),
            std::string::npos)
      << journal;
  // The later fields write the record: its subject, its mode and its hours (unreadable: 0).
  EXPECT_EQ(CleDe(programmes[1], Programme::Champ("Matiere")), "030201");
  EXPECT_EQ(programmes[1]->GetString(Programme::Champ("CodeModaliteElection")), "O");
  EXPECT_EQ(programmes[1]->GetDouble(Programme::Champ("Horaire")), 0);
  // The same for a profession of the situations.
  const auto pcs = Articles<PCS>();
  ASSERT_EQ(pcs.size(), 2u);
  EXPECT_EQ(CleDe(pcs[0], PCS::Champ("Profession")), "23");
  // CleDe gives an empty text for an empty reference, so this checks that the unknown profession
  // was not linked, while the situation of the same record was.
  EXPECT_EQ(CleDe(pcs[1], PCS::Champ("Profession")), "");
  EXPECT_EQ(CleDe(pcs[1], PCS::Champ("Situation")), "1");
  // The blank after 99 closes the code, so that a message about a longer code such as 990 would
  // not match.
  EXPECT_NE(journal.find("ERREUR : L'article de type TArticleDbSconetBEENomencProfession et de clé primaire 99 "),
            std::string::npos);
}

TEST_F(FichiersReferenceSconet, TrimmedCodesAndLabelsAreStoredWithoutTheirBlanks) {
  Lire({"BEE_NOMENCLATURES"});
  TArticleDbXMLSconet* anglais = ParCle<Matiere>("030201");
  ASSERT_NE(anglais, nullptr);
  EXPECT_EQ(anglais->GetString(Matiere::Champ("CodeGestion")), "AGL1");
  EXPECT_EQ(anglais->GetString(Matiere::Champ("LibelleCourt")), "ANGLAIS LV1");
  // Trimming is decided field by field: the short label above loses its blanks, while the long
  // label of the same record keeps them.
  EXPECT_EQ(anglais->GetString(Matiere::Champ("LibelleLong")), " ANGLAIS LV1 ");
  // A regime or provenance code is stored trimmed: its untrimmed code finds nothing.
  EXPECT_NE(ParCle<Regime>("2"), nullptr);
  // The lookup compares the key as given and does not trim it, so a caller must pass the trimmed
  // code.
  EXPECT_EQ(ParCle<Regime>(" 2 "), nullptr);
  EXPECT_NE(ParCle<TArticleDbSconetBEENomencProvenance>("3"), nullptr);
  using Bourse = TArticleDbSconetBEENomencBourse;
  EXPECT_EQ(ParCle<Bourse>("N1")->GetString(Bourse::Champ("BourseNationale")), "O");
  using Situation = TArticleDbSconetBEENomencSituationEmploi;
  EXPECT_EQ(ParCle<Situation>("1")->GetString(Situation::Champ("TransSituation")), "A");
  EXPECT_EQ(ParCle<MEF>("10010012110")->GetTDateTime(MEF::Champ("DateOuverture")), platform::EncoderDate(2016, 9, 1));
  EXPECT_EQ(Articles<TArticleDbSconetBEENomencModaliteElection>().size(), 3u);
  EXPECT_EQ(Articles<TArticleDbSconetBEENomencOptionObligatoire>()[0]->GetString(
                TArticleDbSconetBEENomencOptionObligatoire::Champ("RangOption")),
            "1");
  // For these kinds the test asks only for at least one record, enough to show that their part of
  // the file is read; their fields are not compared here.
  for (TAccesClasseDbXML c :
       {sconet::ClasseDe<TArticleDbSconetBEENomencLienParente>(), sconet::ClasseDe<TArticleDbSconetBEENomencProfession>(),
        sconet::ClasseDe<TArticleDbSconetBEENomencMotifSortie>(), sconet::ClasseDe<TArticleDbSconetBEENomencStatutEleve>(),
        sconet::ClasseDe<TArticleDbSconetBEENomencContrat>(),
        sconet::ClasseDe<TArticleDbSconetBEENomencTypeEtablissement>()})
    EXPECT_FALSE(base->Articles(c()).empty()) << c().Nom();
}

}  // namespace
}  // namespace brevanor::essai
