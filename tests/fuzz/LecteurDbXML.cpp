// An XML file read by the SAX reader into a test transit base: students in a container, each
// with a nested address record (attributes as fields) and a container of options inside it,
// a container of a class without a table. Bit 0 of the first byte turns the log on; every
// key read is then looked up (and created when bit 1 is set).
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Fuzz.h"
#include "TransitFuzz.h"
#include "../common/ArticleTexteDbXML.h"
#include "exchange/administration/LecteurDbXML.h"
#include "kernel/Champs.h"

namespace {

using namespace brevanor;
using essai::TArticleTexteDbXML;

// The one record class here that is looked up by key. Field 1, the name, is the key: LireCle reads
// it, and AffecterCle stores it in a record and tells which index to search.
class TEleveFuzz : public TArticleDbXML {
  BV_ARTICLE_DBXML(TEleveFuzz, TArticleDbXML)

 public:
  // MaxInt until DeclarerIndex has run. Being static, it holds the number given by the latest
  // declaration, which AffecterCle then hands out.
  static inline std::int32_t IndexNom = MaxInt;
  static void DeclarerIndex(TTable* table) {
    TArticleDbXML::DeclarerIndex(table);
    IndexNom = table->AjouterIndex("Nom", {{1}}, ruiSansRegle);
  }
  static void DeclarerNoeuds(TDbXMLReader& lecteur);
  static void DeclarerChamps(TDbXMLReader& lecteur) {
    // Fields count from 1, so the size is one above the last number: 5 for fields 1 to 4.
    lecteur.DimensionnerChamps(5);
    lecteur.NommerChamp(1, "NOM");
    lecteur.NommerChamp(2, "DATE");
    lecteur.NommerChamp(3, "RANG");
    lecteur.NommerChamp(4, "NOTE");
  }
  // Returns null when the text was stored, otherwise a new status for the caller to free. The case
  // numbers must follow those given in DeclarerChamps.
  TErreurStatut* Convertir(std::int32_t champ, const std::string& texte) override {
    switch (champ) {
      case 1: SetString(1, texte); break;
      case 2: SetDouble(2, TConversionBaseDbXML::VersDate(texte)); break;
      case 3: SetInteger(3, TConversionBaseDbXML::VersEntier(texte)); break;
      case 4: SetDouble(4, TConversionBaseDbXML::VersReel(texte)); break;
      default: return Creer<TErreurStatut>("Champ " + texte, 72);
    }
    return nullptr;
  }
  void LireCle(std::string& cle) override { cle = GetString(1); }
  void AffecterCle(const std::string& cle, std::int32_t& index) override {
    SetString(1, cle);
    index = IndexNom;
  }
};

class TAdresseFuzz : public TArticleTexteDbXML {
  BV_ARTICLE_DBXML(TAdresseFuzz, TArticleTexteDbXML)

 public:
  // Field 2 is the "Eleve" reference, second in champsAdresseFuzz. It has no XML name in
  // DeclarerChamps because it comes from the nesting, not from the text.
  std::int32_t ChampParent() const override { return 2; }
  static void DeclarerNoeuds(TDbXMLReader& lecteur);
  static void DeclarerChamps(TDbXMLReader& lecteur) {
    lecteur.DimensionnerChamps(3);
    lecteur.NommerChamp(1, "VILLE");
  }
  // An address outside a student is refused.
  TErreurStatut* LierParent() override {
    if (Parent == nullptr) return Creer<TErreurStatut>("Adresse sans élève", 68);
    return TArticleTexteDbXML::LierParent();
  }
};

// Options are accepted in two places, inside a student and in a container declared on the root
// reader. Unlike TAdresseFuzz, this class does not override LierParent, so an option without a
// student is left to the base class.
class TOptionFuzz : public TArticleTexteDbXML {
  BV_ARTICLE_DBXML(TOptionFuzz, TArticleTexteDbXML)

 public:
  std::int32_t ChampParent() const override { return 2; }
  static void DeclarerNoeuds(TDbXMLReader& lecteur) { lecteur.DeclarerNoeud("OPTION", NDX_Enregistrement); }
  static void DeclarerChamps(TDbXMLReader& lecteur) {
    lecteur.DimensionnerChamps(3);
    lecteur.NommerChamp(1, "CODE");
  }
  // An option whose CODE is absent or empty is refused with a status when it ends.
  TErreurStatut* Terminer() override { return GetString(1).empty() ? Creer<TErreurStatut>("Sans code", 136) : nullptr; }
};

// Defined outside the class because it names TAdresseFuzz and TOptionFuzz, which are declared
// after TEleveFuzz.
void TEleveFuzz::DeclarerNoeuds(TDbXMLReader& lecteur) {
  lecteur.DeclarerNoeud("ELEVE", NDX_Enregistrement);
  lecteur.DeclarerNoeud("ADRESSE", NDX_EnregistrementImbrique, &TAdresseFuzz::ClasseStatique());
  lecteur.DeclarerNoeud("OPTIONS", NDX_Conteneur, &TOptionFuzz::ClasseStatique());
}

void TAdresseFuzz::DeclarerNoeuds(TDbXMLReader& lecteur) {
  lecteur.DeclarerNoeud("ADRESSE", NDX_EnregistrementImbrique, &TAdresseFuzz::ClasseStatique());
}

// The order fixes the field numbers: Nom is 1, Date 2, Rang 3 and Note 4. Moving an entry means
// changing NommerChamp, Convertir and the key methods with it.
constexpr TProprieteDeclaree champsEleveFuzz[] = {champs::String("Nom"), champs::Double("Date"),
                                                  champs::Integer("Rang"), champs::Double("Note")};
BV_DEFINIR_ARTICLE(TEleveFuzz, TArticleDbXML, champsEleveFuzz)
constexpr TProprieteDeclaree champsAdresseFuzz[] = {champs::String("Ville"), BV_CHAMP_REFERENCE("Eleve", TEleveFuzz)};
BV_DEFINIR_ARTICLE(TAdresseFuzz, TArticleTexteDbXML, champsAdresseFuzz)
constexpr TProprieteDeclaree champsOptionFuzz[] = {champs::String("Code"), BV_CHAMP_REFERENCE("Eleve", TEleveFuzz)};
BV_DEFINIR_ARTICLE(TOptionFuzz, TArticleTexteDbXML, champsOptionFuzz)

class TTableFuzz : public TTableDbXML {
  BV_TABLE_DBXML(TTableFuzz, TTableDbXML)

 public:
  TErreurStatut* Transferer(TBaseDbXML*) override { return nullptr; }
};
BV_DEFINIR_CLASSE_META(TTableFuzz, TTableDbXML, TTableFuzz::TMeta)

class TBaseFuzz : public fuzz::TBaseTransitFuzz {
 public:
  TBaseFuzz() : TBaseTransitFuzz("TBaseFuzz") {}
  void DeclarerTables(std::vector<TDefinitionTable>& d) override {
    // The same table class serves all three record classes, which is why a table is later found by
    // its record class.
    AjouterDefinition(d, TTableFuzz::ClasseStatique(), TEleveFuzz::ClasseStatique());
    AjouterDefinition(d, TTableFuzz::ClasseStatique(), TAdresseFuzz::ClasseStatique());
    AjouterDefinition(d, TTableFuzz::ClasseStatique(), TOptionFuzz::ClasseStatique());
  }
};

}  // namespace

namespace brevanor::essai {
BV_DEFINIR_ARTICLE(TArticleTexteDbXML, TArticleDbXML, {})
}  // namespace brevanor::essai

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  fuzz::DemarrerSax();
  const fuzz::TEntree e(donnees, taille);
  // Built once per process; the process number keeps fuzzers running side by side from overwriting
  // each other's file.
  static const std::string chemin =
      (std::filesystem::temp_directory_path() / ("brevanor-fuzz-dbxml-" + std::to_string(::getpid()) + ".xml")).string();
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before LireFichier opens it.
  std::ofstream(chemin, std::ios::binary | std::ios::trunc).write(e.Reste.data(), static_cast<std::streamsize>(e.Reste.size()));
  {
    // The enclosing block destroys the base before fuzz::Ramasser is called.
    auto base = CreerPossede<TBaseFuzz>();
    base->ModeTrace = (e.Choix & 1) != 0;
    base->OuvrirTables();
    auto racine = CreerPossede<TDbXMLReader>(base.get());
    racine->DeclarerNoeud("BEE", NDX_Racine);
    racine->DeclarerNoeud("DONNEES", NDX_Groupe);
    racine->DeclarerNoeud("ELEVES", NDX_Conteneur, &TEleveFuzz::ClasseStatique());
    racine->DeclarerNoeud("OPTIONS", NDX_Conteneur, &TOptionFuzz::ClasseStatique());
    racine->DeclarerNoeud("AUTRES", NDX_Conteneur, &TArticleDbXML::ClasseStatique());
    // The status is freed unread: a refused file is an ordinary outcome, and the records read
    // before the refusal are still looked up below.
    Liberer(racine->LireFichier(chemin, ""));
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
    // The reader is dropped before the lookups, which then work only from what the base holds.
    racine.reset();
    TTableDbXML* eleves = base->TableDbXMLDeClasse(TEleveFuzz::ClasseStatique());
    // Ranks start at 1 and the loop stops at the first missing one; the bound of 8 keeps the work
    // small however many students were read.
    for (std::int32_t rang = 1; rang <= 8; ++rang) {
      TArticle* a = eleves->ArticleSelonIndex(eleves->GetNumeroIndexParDefaut(), rang);
      if (a == nullptr) break;
      TErreurStatut* statut = nullptr;
      // Odd ranks look up the key as read, even ranks the key with "?" added, to try names that
      // are usually absent: "Martin" at rank 2 is searched as "Martin?".
      TArticleDbXML* copie = TConversionBaseDbXML::ArticleParCle(a->GetString(1) + (rang % 2 ? "" : "?"),
                                                                 TEleveFuzz::ClasseStatique(), (e.Choix & 2) != 0,
                                                                 statut, base.get(), (e.Choix & 4) != 0);
      // The status is traced before it is freed, and statut starts from null in each round, so no
      // freed pointer is carried over.
      base->TracerStatut(statut);
      Liberer(statut);
      // The record returned by the lookup is released here, whereas a still belongs to the table
      // and is not.
      if (copie != nullptr) copie->Liberer();
    }
  }
  fuzz::Ramasser();
  return 0;
}
