// SCONET files read into a transit base of the 41 record kinds (the input's files as
// LectureSconet.h parts them). Bit 3 of the first byte turns the log on. Every reference left
// in a record must then name a record of its table.
#include "Fuzz.h"
#include "LectureSconet.h"
#include "TransitFuzz.h"
#include "exchange/administration/LecteurDbXML.h"
#include "exchange/sconet/ArticlesSconetPersonnes.h"
#include "exchange/sconet/FichiersSconet.h"
#include "kernel/ChampReference.h"

namespace {

using namespace brevanor;

class TTableFuzzSconet : public TTableDbXML {
  BV_TABLE_DBXML(TTableFuzzSconet, TTableDbXML)

 public:
  TErreurStatut* Transferer(TBaseDbXML*) override { return nullptr; }
};
BV_DEFINIR_CLASSE_META(TTableFuzzSconet, TTableDbXML, TTableFuzzSconet::TMeta)

class TBaseFuzzSconet : public fuzz::TBaseTransitFuzz {
 public:
  TBaseFuzzSconet() : TBaseTransitFuzz("TBaseFuzzSconet") {}
  void DeclarerTables(std::vector<TDefinitionTable>& d) override {
    for (TAccesClasseDbXML g : GenresSconet()) AjouterDefinition(d, TTableFuzzSconet::ClasseStatique(), g());
  }
};

// Every reference of every record names a live record of a SCONET table of the base, or none.
void VerifierReferencesSconet(TBaseFuzzSconet& base) {
  for (TAccesClasseDbXML g : GenresSconet()) {
    TTableDbXML* table = base.TableDbXMLDeClasse(g());
    for (std::int32_t rang = 1; table != nullptr; ++rang) {
      auto* article = dynamic_cast<TArticleDbXMLSconet*>(table->ArticleSelonIndex(table->GetNumeroIndexParDefaut(), rang));
      if (article == nullptr) break;
      std::string cle;
      article->LireCle(cle);
      const TGenreSconet& genre = article->Declaration();
      for (std::size_t i = 0; i < genre.Champs.size(); ++i) {
        if (genre.Champs[i].Stockage != SS_Reference) continue;
        TArticleDbXMLSconet* cible = article->LireReference(static_cast<std::int32_t>(i + 1));
        const TypeReferenceArticle r =
            article->Colonne<TChampReference>(static_cast<std::int32_t>(i + 1))->GetValeur(article->GetPosition());
        if ((r.Table != nullptr) != (cible != nullptr)) __builtin_trap();
        if (r.Table != nullptr &&
            (r.Table->GetBase() != &base || r.Table->EstTableDeTransitoires() || !r.Table->Existe(r.Position)))
          __builtin_trap();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  fuzz::DemarrerSax();
  const fuzz::TEntree e(donnees, taille);
  {
    auto base = CreerPossede<TBaseFuzzSconet>();
    base->ModeTrace = (e.Choix & 8) != 0;
    base->OuvrirTables();
    base->SetEtat(EI_EnChargement);
    fuzz::LireFichiersSconet(*base, e.Choix, e.Reste, nullptr);
    base->SetEtat(EI_Valide);
    VerifierReferencesSconet(*base);
  }
  fuzz::Ramasser();
  return 0;
}
