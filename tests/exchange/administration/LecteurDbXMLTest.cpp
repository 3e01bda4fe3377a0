// The SAX reader filling the tables of a transit base: records, fields from attributes and
// child elements, nested records and containers linked to the enclosing record, warnings of
// unknown names, and files that cannot be parsed.
#include <gtest/gtest.h>

#include "exchange/administration/BaseEssaiDbXML.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/Dates.h"

namespace brevanor::essai {
namespace {

constexpr const char* Eleves = R"(<?xml version="1.0" encoding="UTF-8"?>
<BEE_ELEVES>
  <DONNEES>
    <ELEVES>
      <ELEVE NOM="Durand" ID="7">
        <DATE_NAISS>31/12/2007</DATE_NAISS>
        <RANG>12</RANG>
        <NOTE>2.5</NOTE>
        <ADRESSE VILLE="Lyon"><CP>69001</CP></ADRESSE>
        <OPTIONS><OPTION><CODE>ANG</CODE></OPTION><OPTION><CODE>ESP</CODE></OPTION></OPTIONS>
      </ELEVE>
      <ELEVE><NOM>Jean Pierre&amp;Fils <![CDATA[et]]> Cie</NOM><RANG>   </RANG></ELEVE>
      <eleve NOM="Casse"/>
    </ELEVES>
    <OPTIONS><OPTION><CODE>LAT</CODE></OPTION></OPTIONS>
  </DONNEES>
</BEE_ELEVES>)";

class LecteurDbXML : public EssaiDbXML {
 protected:
  void SetUp() override {
    EssaiDbXML::SetUp();
    base = CreerPossede<TBaseEssaiDbXML>();
    base->ModeTrace = true;
    base->OuvrirTables();
    racine = CreerPossede<TDbXMLReader>(base.get());
  }
  void TearDown() override {
    racine.reset();
    base.reset();
    EssaiDbXML::TearDown();
  }
  // Reads the text as the file "eleves.xml"; the status's text and number ("" and 0: none).
  std::pair<std::string, int> Lire(const std::string& texte) {
    racine->ViderDeclarations();
    fichier.DeclarerNoeuds(*racine);
    TPossede<TErreurStatut> statut(racine->LireFichier(Fichier("eleves.xml", texte), fichier.Schema));
    return statut ? std::pair<std::string, int>{statut->Message(), statut->GetStatut()} : std::pair<std::string, int>{};
  }
  std::vector<std::string> Noms() { return base->Textes(TEleveEssai::ClasseStatique(), TEleveEssai::Nom); }

  TPossede<TBaseEssaiDbXML> base;
  TPossede<TDbXMLReader> racine;
  TFichierEleves fichier;
};

TEST_F(LecteurDbXML, RecordsTakeTheirFieldsFromAttributesAndChildElements) {
  ASSERT_EQ(Lire(Eleves), (std::pair<std::string, int>{}));
  // The element named in another case is no record; text in chunks is joined, blanks kept.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Durand", "Jean Pierre&Fils et Cie"}));
  TTableDbXML* eleves = base->Table(TEleveEssai::ClasseStatique());
  TArticle* durand = eleves->ArticleDeNumero(1);
  EXPECT_EQ(durand->GetDouble(TEleveEssai::Naissance), platform::EncoderDate(2007, 12, 31));
  EXPECT_EQ(durand->GetInteger(TEleveEssai::Rang), 12);
  EXPECT_EQ(durand->GetDouble(TEleveEssai::Note), 2.5);
  // An element of blanks only converts the empty text.
  EXPECT_EQ(eleves->ArticleDeNumero(2)->GetInteger(TEleveEssai::Rang), -1);
  EXPECT_EQ(base->DateFichier, DateModificationFichier((Dossier / "eleves.xml").string()));
  EXPECT_NE(base->DateFichier, 0);
}

TEST_F(LecteurDbXML, NestedRecordsAndContainersInsideARecordPointAtIt) {
  ASSERT_EQ(Lire(Eleves).second, 0);
  EXPECT_EQ(base->Textes(TOptionEssai::ClasseStatique(), TOptionEssai::Code),
            (std::vector<std::string>{"ANG", "ESP", "LAT"}));
  TTableDbXML* options = base->Table(TOptionEssai::ClasseStatique());
  for (std::int32_t n : {1, 2}) {
    TArticle* eleve = options->ArticleDeNumero(n)->GetReference(TOptionEssai::Eleve);
    ASSERT_NE(eleve, nullptr) << n;
    EXPECT_EQ(eleve->GetString(TEleveEssai::Nom), "Durand");
  }
  // The same container under the group: no enclosing record.
  EXPECT_EQ(options->ArticleDeNumero(3)->GetReference(TOptionEssai::Eleve), nullptr);
  // The nested record's attribute and child are its fields.
  TArticle* adresse = base->Table(TAdresseEssai::ClasseStatique())->ArticleDeNumero(1);
  ASSERT_NE(adresse, nullptr);
  EXPECT_EQ(adresse->GetString(TAdresseEssai::Ville), "Lyon");
  EXPECT_EQ(adresse->GetString(TAdresseEssai::CodePostal), "69001");
  EXPECT_EQ(adresse->GetString(TAdresseEssai::Racine), "BEE_ELEVES");
  ASSERT_NE(adresse->GetReference(TAdresseEssai::Eleve), nullptr);
  EXPECT_EQ(adresse->GetReference(TAdresseEssai::Eleve)->GetString(TEleveEssai::Nom), "Durand");
  // No sub-reader nor record being read outlives the reading.
  EXPECT_EQ(racine->LecteursFils.size(), 0u);
  EXPECT_EQ(racine->ArticleCourant, nullptr);
}

TEST_F(LecteurDbXML, UnknownNamesAndAttributesAreWarnedOnce) {
  ASSERT_EQ(Lire(Eleves).second, 0);
  const std::string journal = base->Journal();
  EXPECT_NE(journal.find("WARNING : Table TEleveEssai = Noeud ID non connu\r\nWARNING : Attribut non géré ID\r\n"),
            std::string::npos)
      << journal;
  // An unknown element is met at its start and at its end.
  const std::string casse = "WARNING : Table TEleveEssai = Noeud eleve non connu\r\n";
  EXPECT_NE(journal.find(casse + casse), std::string::npos) << journal;
  EXPECT_EQ(journal.find("Attribut non géré NOM"), std::string::npos);
  // The root reader opened the containers met under the group.
  EXPECT_NE(journal.find("Lecture des données ELEVES.\r\n"), std::string::npos);
  EXPECT_EQ(base->Patience.Trace.find("WARNING"), std::string::npos);
}

TEST_F(LecteurDbXML, TheGaugeCountsElementsAndAttributes) {
  ASSERT_EQ(Lire(Eleves).second, 0);
  // 21 elements and 4 attributes.
  EXPECT_EQ(base->Patience.Maximum, 25);
  // Each element end, and each attribute of a record element (NOM, ID, VILLE).
  EXPECT_EQ(base->Patience.Position, 24);
  EXPECT_EQ(base->Patience.Pourcentage, 100);
  EXPECT_EQ(base->Patience.Textes,
            (std::vector<std::string>{"Ouverture du fichier eleves.xml. Patientez...", "Lecture du fichier eleves.xml"}));
}

TEST_F(LecteurDbXML, AMalformedFileIsCorruptAndKeepsWhatWasStored) {
  ASSERT_EQ(Lire(Eleves).second, 0);
  const auto statut = Lire(R"(<BEE_ELEVES><DONNEES><ELEVES><ELEVE NOM="Dupont"/><ELEVE NOM="Martin"></ELEVES>)");
  EXPECT_EQ(statut, (std::pair<std::string, int>{"eleves.xml est corrompu.", 4}));
  // The counting pass meets the fault first: nothing of the file is stored, what was stays.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Durand", "Jean Pierre&Fils et Cie"}));
  // The parser's message is logged as an error.
  EXPECT_NE(base->Journal().find("ERREUR : "), std::string::npos);
  EXPECT_EQ(racine->LecteursFils.size(), 0u);
  // The root reader reads the next file.
  EXPECT_EQ(Lire(Eleves).second, 0);
  EXPECT_EQ(Noms().size(), 4u);
}

TEST_F(LecteurDbXML, ADocumentTypeIsReadAndNoEntityOfItIsLoadedOrExpanded) {
  const std::string doctype =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE BEE_ELEVES [<!ENTITY secret SYSTEM \"file:///etc/hostname\">"
      "<!ENTITY web SYSTEM \"http://127.0.0.1:9/eleves\"><!ENTITY interne \"ajout\">"
      "<!ATTLIST ELEVE NOTE CDATA \"20\">]>\n";
  const std::string debut = "<BEE_ELEVES><DONNEES><ELEVES><ELEVE NOM=\"A\"/>";
  const std::string fin = "</ELEVES></DONNEES></BEE_ELEVES>";
  EXPECT_EQ(Lire(doctype + debut + fin).second, 0);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"A"}));
  // The attribute the declaration gives by default is not the document's.
  EXPECT_EQ(base->Table(TEleveEssai::ClasseStatique())->ArticleDeNumero(1)->GetDouble(TEleveEssai::Note), 0);
  for (const char* entite : {"&secret;", "&web;", "&interne;"}) {
    EXPECT_EQ(Lire(doctype + debut + "<ELEVE><NOM>" + entite + "</NOM></ELEVE>" + fin).second, 4) << entite;
    EXPECT_EQ(Lire(doctype + debut + "<ELEVE NOM=\"" + entite + "\"/>" + fin).second, 4) << entite;
  }
  for (const std::string& nom : Noms()) EXPECT_TRUE(nom == "A" || nom.empty()) << nom;
}

TEST_F(LecteurDbXML, AnotherRootIsUnknownAndWhatIsDeclaredBelowItReads) {
  ASSERT_EQ(Lire("<AUTRE><DONNEES><ELEVES><ELEVE NOM=\"Z\"><RANG/></ELEVE></ELEVES></DONNEES></AUTRE>").second, 0);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Z"}));
  // An empty field element converts the empty text.
  EXPECT_EQ(base->Table(TEleveEssai::ClasseStatique())->ArticleDeNumero(1)->GetInteger(TEleveEssai::Rang), -1);
  EXPECT_NE(base->Journal().find("WARNING : Noeud AUTRE non connu\r\n"), std::string::npos);
}

TEST_F(LecteurDbXML, ATableNotOpenIsAnErrorAndTheReadingGoesOn) {
  TFichierEleves autre;
  racine->ViderDeclarations();
  autre.DeclarerNoeuds(*racine);
  racine->DeclarerNoeud("ABSENTS", NDX_Conteneur, &TArticleDbXML::ClasseStatique());
  const std::string chemin = Fichier("absents.xml", "<BEE_ELEVES><ABSENTS><X/></ABSENTS><DONNEES><ELEVES>"
                                                    "<ELEVE NOM=\"B\"/></ELEVES></DONNEES></BEE_ELEVES>");
  TPossede<TErreurStatut> statut(racine->LireFichier(chemin, ""));
  EXPECT_EQ(statut, nullptr);
  EXPECT_NE(base->Journal().find("ERREUR : La Table ABSENTS n'est pas ouverte"), std::string::npos);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"B"}));
}

TEST_F(LecteurDbXML, WithoutTheVendorNoFileIsRead) {
  TModules::ArreterJusqua(TModules::Atteints() - 1);
  EXPECT_EQ(Lire(Eleves), (std::pair<std::string, int>{"MSXML n'est pas installé", 4}));
  EXPECT_TRUE(Noms().empty());
  std::string erreur;
  EXPECT_EQ(TUtilitairesSAX::CreerLecteur("MSXML", &erreur), nullptr);
}

TEST_F(LecteurDbXML, LookUpsAreExact) {
  fichier.DeclarerNoeuds(*racine);
  EXPECT_EQ(racine->NomRacine, "BEE_ELEVES");
  ASSERT_NE(racine->AssociationDeNom("ELEVES"), nullptr);
  EXPECT_EQ(racine->AssociationDeNom("ELEVES")->ClasseArticle, &TEleveEssai::ClasseStatique());
  EXPECT_EQ(racine->AssociationDeNom("eleves"), nullptr);
  EXPECT_EQ(racine->GenreNoeud(TNoeudXML("DONNEES")), NDX_Groupe);
  racine->DimensionnerChamps(3);
  racine->NommerChamp(2, "CODE");
  EXPECT_EQ(racine->NumeroChamp("CODE"), 2);
  EXPECT_EQ(racine->NumeroChamp("Code"), -1);
  EXPECT_EQ(racine->NumeroChamp(""), -1);
  EXPECT_EQ(racine->GenreNoeud(TNoeudXML("CODE")), NDX_Champ);
  EXPECT_EQ(racine->GenreNoeud(TNoeudXML("Code")), NDX_Inconnu);
  EXPECT_NE(base->Journal().find("WARNING : Noeud Code non connu"), std::string::npos);
  TNoeudXML noeud("N");
  EXPECT_EQ(noeud.NombreAttributs(), 0);
  noeud.AjouterAttribut("A", "1");
  EXPECT_EQ(noeud.Attribut(0)->Valeur, "1");
  EXPECT_EQ(noeud.Attribut(1), nullptr);
  EXPECT_EQ(noeud.Attribut(-1), nullptr);
}

// --- Look-up of a record by its key ----------------------------------------------------------

TEST_F(LecteurDbXML, ArticleParCleFindsCreatesOrReportsTheKey) {
  ASSERT_EQ(Lire(Eleves).second, 0);
  const auto& eleve = TEleveEssai::ClasseStatique();
  TErreurStatut* statut = nullptr;
  TArticleDbXML* trouve = TConversionBaseDbXML::ArticleParCle("Durand", eleve, false, statut, base.get(), true);
  ASSERT_NE(trouve, nullptr);
  EXPECT_EQ(statut, nullptr);
  EXPECT_EQ(trouve->GetInteger(TEleveEssai::Rang), 12);
  EXPECT_EQ(trouve->Numero(), 1);
  trouve->Liberer();
  for (const bool commeErreur : {true, false}) {
    TArticleDbXML* absent = TConversionBaseDbXML::ArticleParCle("Inconnu", eleve, false, statut, base.get(), commeErreur);
    ASSERT_NE(absent, nullptr);
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->Message(), "L'article de type TEleveEssai et de clé primaire Inconnu n'existe pas !");
    EXPECT_EQ(statut->GetStatut(), commeErreur ? 132 : 136);
    EXPECT_EQ(absent->Numero(), MaxInt);
    absent->Liberer();
    LibererEtNil(statut);
  }
  TArticleDbXML* cree = TConversionBaseDbXML::ArticleParCle("Nouveau", eleve, true, statut, base.get(), true);
  ASSERT_NE(cree, nullptr);
  EXPECT_EQ(statut, nullptr);
  EXPECT_EQ(cree->Numero(), 3);
  cree->Liberer();
  EXPECT_EQ(Noms().back(), "Nouveau");
  EXPECT_EQ(TConversionBaseDbXML::ArticleParCle("", eleve, true, statut, base.get(), true), nullptr);
  EXPECT_EQ(TConversionBaseDbXML::ArticleParCle("X", TArticleDbXML::ClasseStatique(), true, statut, base.get(), true),
            nullptr);
}

TEST_F(LecteurDbXML, AKeyHeldTwiceGivesTheFirstByTheKeyIndex) {
  ASSERT_EQ(Lire("<BEE_ELEVES><DONNEES><ELEVES><ELEVE NOM=\"D\" RANG=\"1\"/><ELEVE NOM=\"D\" RANG=\"2\"/>"
                 "</ELEVES></DONNEES></BEE_ELEVES>")
                .second,
            0);
  TErreurStatut* statut = nullptr;
  TArticleDbXML* a = TConversionBaseDbXML::ArticleParCle("D", TEleveEssai::ClasseStatique(), false, statut, base.get(), true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetInteger(TEleveEssai::Rang), 1);
  a->Liberer();
}

// --- Conversions -------------------------------------------------------------------------------

TEST(ConversionBaseDbXML, TextsOfTheFiles) {
  EXPECT_EQ(TConversionBaseDbXML::VersEntier("12"), 12);
  EXPECT_EQ(TConversionBaseDbXML::VersEntier("-3"), -1);
  EXPECT_EQ(TConversionBaseDbXML::VersEntier(""), -1);
  EXPECT_EQ(TConversionBaseDbXML::VersEntier("12a"), -1);
  EXPECT_EQ(TConversionBaseDbXML::VersEntier("99999999999"), -1);
  // The point is the decimal separator whatever the regional settings (fr-FR: a comma).
  EXPECT_EQ(TConversionBaseDbXML::VersReel("2.5"), 2.5);
  EXPECT_EQ(TConversionBaseDbXML::VersReel("2,5"), 0);
  EXPECT_EQ(TConversionBaseDbXML::VersReel("abc"), 0);
  EXPECT_EQ(TConversionBaseDbXML::VersDate("31/12/2007"), platform::EncoderDate(2007, 12, 31));
  EXPECT_EQ(TConversionBaseDbXML::VersDate("2007"), 0);
  EXPECT_EQ(TConversionBaseDbXML::VersDate(""), 0);
  EXPECT_EQ(TConversionBaseDbXML::VersDate("31/13/2007"), 0);
}

TEST(UtilitairesSAX, AVendorNotRegisteredIsNotInstalled) {
  std::string erreur;
  EXPECT_EQ(TUtilitairesSAX::CreerLecteur("AUTRE", &erreur), nullptr);
  EXPECT_EQ(erreur, "AUTRE n'est pas installé");
}

}  // namespace
}  // namespace brevanor::essai
