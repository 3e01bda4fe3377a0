// The filling of an export's tables through their fillers and their writing in index order.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "exchange/xmlexport/GestionnaireExportXML.h"
#include "kernel/Champs.h"

namespace brevanor {
namespace {

// A note written inside its article.
class TNoteEssai : public TObjetExportableXML {
  BV_CLASSE(TNoteEssai)

 public:
  // Constructor and destructor keep a count of the live notes, which lets a test see when the
  // table frees those it was given.
  explicit TNoteEssai(std::string texte = {}) : Texte(std::move(texte)) { ++Vivantes; }
  ~TNoteEssai() override { --Vivantes; }
  // The note writes its own NOTE element. Its field has an empty tag in Balises, so nothing is
  // wrapped around it.
  void ExporterXML(IFormatter* formatter) override { FormatterExportXML(formatter).AjouterNoeud("NOTE", Texte); }
  std::string Texte;
  static inline int Vivantes = 0;
};
BV_DEFINIR_CLASSE(TNoteEssai, TObjetExportableXML)

// Code (1, unique, an attribute), Libelle (2, at most 5 characters, required), Note (3, its
// children straight in the article), Rang (4, written as "RANG").
class TArticlePaysEssai : public TArticleExportXML {
  BV_ARTICLE_EXPORT_XML(TArticlePaysEssai, TArticleExportXML)

 public:
  // The numbers are field ranks, counted from 1 in champsPaysEssai.
  static constexpr TBaliseExportXML Attributs[] = {{1, "code"}};
  // The elements are written in this order.
  static constexpr TBaliseExportXML Balises[] = {{2, "LIBELLE"}, {3, ""}, {4, "RANG"}};
  // The key is field 1. Being unique, the index refuses a second article with the same code, and
  // it also gives the order of writing.
  static void DeclarerIndex(TTable* table) { table->AjouterIndex("IndexParCode", {{1}}, ruiCleUnique); }
  // An article that fails here is not added to the table, and each missing field is reported as an
  // error.
  bool Verifier() override { return VerifierObligatoires({1, 2}); }
};
// The position in this array is the field number used by the tags, the index, Verifier and the
// filler's setters; moving or inserting a field means changing them all.
constexpr TProprieteDeclaree champsPaysEssai[] = {champs::String("Code"), champs::String("Libelle"),
                                                  BV_CHAMP_OBJET("Note", TNoteEssai), champs::Cardinal("Rang")};
BV_DEFINIR_ARTICLE(TArticlePaysEssai, TArticleExportXML, champsPaysEssai)

struct TSource {
  std::string Code, Libelle, Note;
};

// Stands for a data source: Premier says whether there is anything to read, Remplir fills one
// article per call and says whether another follows, ArticleTraite is told of the articles kept,
// and Terminer closes the run.
class TRemplisseurPaysEssai : public TRemplisseurArticleExportXML {
  BV_CLASSE(TRemplisseurPaysEssai)

 public:
  explicit TRemplisseurPaysEssai(std::vector<TSource> sources = {}) : Sources(std::move(sources)) {}
  // With no source, encore must be false, because Remplir reads Sources[Courant] without testing
  // the range.
  void Premier(bool& encore) override { encore = !Sources.empty(); }
  TErreurStatut* Remplir(TArticleExportXML* article, bool& encore, std::int32_t) override {
    const TSource& s = Sources[Courant];
    // The number counts from 1 and is the one the error entries carry: the third source is
    // reported as article 3.
    article->SetNumeroArticleTableQo(static_cast<std::uint32_t>(Courant + 1));
    article->SetString(1, s.Code);
    // A text over five characters is reported and not stored, so "Allemagne" leaves the field
    // empty.
    article->SetTexteLimite(2, s.Libelle, 5);
    // The article takes ownership of the note and frees it if it is left out. Without a text no
    // object is set, and no NOTE is written.
    if (!s.Note.empty()) article->SetObjetChamp(3, Creer<TNoteEssai>(s.Note));
    // Counts from 0, so "BE", article 6, is written with RANG 5. It has to be read before Courant
    // advances.
    article->SetCardinal(4, static_cast<std::uint32_t>(Courant));
    // Moves on and answers in one step: after the sixth of six sources, 6 < 6 is false and the
    // filling stops.
    encore = ++Courant < Sources.size();
    return nullptr;
  }
  // The code is read from the article, since Courant already points to the next source by then.
  void ArticleTraite(TArticleExportXML* article) override { Traites.push_back(article->GetString(1)); }
  void Terminer() override { Termine = true; }

  std::vector<TSource> Sources;
  std::size_t Courant = 0;
  std::vector<std::string> Traites;
  bool Termine = false;
};
BV_DEFINIR_CLASSE(TRemplisseurPaysEssai, TRemplisseurArticleExportXML)

class TBasePaysEssai : public TBaseExportXML {
  BV_CLASSE(TBasePaysEssai)

 public:
  TBasePaysEssai() : TBaseExportXML("TBasePaysEssai") {}
  void Construire() override {
    TBaseExportXML::Construire();
    DeclarerTables();
  }
  // The list's name is read when the base is built, so a test has to set NomListe before Executer.
  void DeclarerTables() override { Table = DeclarerTable(TArticlePaysEssai::ClasseStatique(), NomListe, "PAYS", 1); }
  void ExporterXML(IFormatter* formatter) override {
    // The root has to exist before the table is written, as its elements go inside it.
    FormatterExportXML(formatter).CreerRacine("RACINE");
    formatter->EcrireObjet(Table, &TFSExportXML::ClasseStatique());
  }
  TTableExportXML* Table = nullptr;
  // Static, hence shared by all the tests: one that changes it must put it back.
  static inline std::string NomListe = "LISTE";
};
BV_DEFINIR_CLASSE(TBasePaysEssai, TBaseExportXML)

using TErreurVueTable = std::tuple<std::uint32_t, std::string, std::int32_t, std::int32_t, std::string>;

class TGestionnairePaysEssai : public TGestionnaireExportXML {
  BV_CLASSE(TGestionnairePaysEssai)

 public:
  // Copied into the filler by CreerBase, so the sources must be set before Executer.
  std::vector<TSource> Sources;
  bool AvecRemplisseur = true;
  TRemplisseurPaysEssai* Remplisseur = nullptr;
  std::vector<TErreurVueTable> Vues;
  TPossede<TErreurStatut> Resultat;

 protected:
  TBaseExportXML* CreerBase() override {
    TGestionnaireExportXML::CreerBase();
    auto* base = Creer<TBasePaysEssai>();
    if (AvecRemplisseur) {
      Remplisseur = Creer<TRemplisseurPaysEssai>(Sources);
      base->AttacherRemplisseur(Remplisseur, TArticlePaysEssai::ClasseStatique());
    }
    return base;
  }
  TErreur* RemplirTables() override {
    // The status is kept aside instead of returned, so the run goes on to its end and the test can
    // examine it afterwards.
    Resultat.reset(RemplirTable(TArticlePaysEssai::ClasseStatique(), 0));
    return nullptr;
  }
  // Called before the writing, this hook copies the errors as plain values. Errors come first and
  // warnings second, so Vues follows the level rather than the order of the sources. Returning
  // true lets the writing go ahead despite the errors.
  bool DoitEcrire() override {
    for (std::uint32_t niveau : {NiveauErreur, NiveauAvertissement})
      if (auto erreurs = GetErreurs()->ErreursDuNiveau(niveau))
        for (TErreurExportXML* e : *erreurs) Vues.emplace_back(niveau, e->NomClasse, e->NumeroArticle, e->NumeroChamp, e->Texte);
    return true;
  }
  IFenetrePatienceImport* FenetrePatience() override { return nullptr; }
};
BV_DEFINIR_CLASSE(TGestionnairePaysEssai, TGestionnaireExportXML)

TEST(TablesExportXML, SeulsLesArticlesValidesEntrentEtLeursErreursVontAuRun) {
  TPossede<TGestionnairePaysEssai> g(Creer<TGestionnairePaysEssai>());
  // Of the six sources, three are kept: "FR", "ES", which has no note, and "BE". The second has no
  // code, the third has a label of nine characters and the fifth repeats "FR".
  g->Sources = {{"FR", "Franc", "n1"}, {"", "Vide", "n2"}, {"DE", "Allemagne", "n3"}, {"ES", "Esp"},
                {"FR", "Autre", "n4"}, {"BE", "Belg", "n5"}};
  ASSERT_EQ(g->Executer(), nullptr);
  EXPECT_EQ(g->Resultat, nullptr);
  const std::vector<TErreurVueTable> attendues{
      {NiveauErreur, "TArticlePaysEssai", 2, 1, "Code"},       // required code missing
      {NiveauErreur, "TArticlePaysEssai", 3, 2, "Libelle"},    // over its limit: not stored,
      {NiveauErreur, "TArticlePaysEssai", 3, 2, "Libelle"},    // so missing too
      {NiveauAvertissement, "TArticlePaysEssai", 5, -1, "pas d'info"},  // a key already in the table
  };
  EXPECT_EQ(g->Vues, attendues);
  // Kept articles are announced in source order, whereas the text below follows the code: BE, ES,
  // FR.
  EXPECT_EQ(g->Remplisseur->Traites, (std::vector<std::string>{"FR", "ES", "BE"}));
  EXPECT_TRUE(g->Remplisseur->Termine);
  // The notes of the articles left out were freed at once; those kept live with the table.
  EXPECT_EQ(TNoteEssai::Vivantes, 2);
  EXPECT_EQ(g->GetFormatter()->Texte(),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<RACINE>\n"
            "    <LISTE>\n"
            "        <PAYS code=\"BE\">\n"
            "            <LIBELLE>Belg</LIBELLE>\n"
            "            <NOTE>n5</NOTE>\n"
            "            <RANG>5</RANG>\n"
            "        </PAYS>\n"
            "        <PAYS code=\"ES\">\n"
            "            <LIBELLE>Esp</LIBELLE>\n"
            "            <RANG>3</RANG>\n"
            "        </PAYS>\n"
            "        <PAYS code=\"FR\">\n"
            "            <LIBELLE>Franc</LIBELLE>\n"
            "            <NOTE>n1</NOTE>\n"
            "            <RANG>0</RANG>\n"
            "        </PAYS>\n"
            "    </LISTE>\n"
            "</RACINE>\n");
  // Freeing the manager frees its base, the table and the two remaining notes.
  g.reset();
  EXPECT_EQ(TNoteEssai::Vivantes, 0);
}

TEST(TablesExportXML, SansElementDeListeOuSansIndexDOrdre) {
  // With an empty list name, the PAYS elements go straight under the root.
  TBasePaysEssai::NomListe = "";
  TPossede<TGestionnairePaysEssai> g(Creer<TGestionnairePaysEssai>());
  g->Sources = {{"IT", "It"}};
  ASSERT_EQ(g->Executer(), nullptr);
  EXPECT_EQ(g->GetFormatter()->Texte(),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<RACINE>\n"
            "    <PAYS code=\"IT\">\n"
            "        <LIBELLE>It</LIBELLE>\n"
            "        <RANG>0</RANG>\n"
            "    </PAYS>\n"
            "</RACINE>\n");
  TBasePaysEssai::NomListe = "LISTE";
  auto* base = dynamic_cast<TBasePaysEssai*>(g->GetBase());
  // Without an order index the table writes nothing, not even its list element, although "IT" is
  // still in it.
  base->Table->IndexOrdre = IndexOrdreAucun;
  g->GetFormatter()->EcrireObjet(base, &TFSExportXML::ClasseStatique());
  // The formatter's text holds the second document alone; the first is not kept in front of it.
  EXPECT_EQ(g->GetFormatter()->Texte(), "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<RACINE/>\n");
}

TEST(TablesExportXML, UneTableSansRemplisseurNeTraiteRien) {
  TPossede<TGestionnairePaysEssai> g(Creer<TGestionnairePaysEssai>());
  g->AvecRemplisseur = false;
  ASSERT_EQ(g->Executer(), nullptr);
  ASSERT_NE(g->Resultat, nullptr);
  // Executer returned null above because the failure is kept in Resultat. It is not an article
  // error either, so Vues stays empty.
  EXPECT_EQ(g->Resultat->GetStatut(), 32);
  EXPECT_EQ(g->Resultat->Message(), "L'interface IRemplisseurArticleExportXML n'est pas implémentée par TTableExportXML");
  EXPECT_TRUE(g->Vues.empty());
}

TEST(TablesExportXML, LesObjetsDExportNeSeRelisentPas) {
  TPossede<TGestionnairePaysEssai> g(Creer<TGestionnairePaysEssai>());
  // The base is created during the run, so Executer must come before GetBase even with no source
  // to fill from.
  ASSERT_EQ(g->Executer(), nullptr);
  auto* base = dynamic_cast<TBasePaysEssai*>(g->GetBase());
  EXPECT_THROW(base->Table->Lire(g->GetFormatter(), &TFSExportXML::ClasseStatique()), TExceptionExportXML);
  EXPECT_THROW(base->Lire(g->GetFormatter(), &TFSExportXML::ClasseStatique()), TExceptionExportXML);
}

}  // namespace
}  // namespace brevanor
