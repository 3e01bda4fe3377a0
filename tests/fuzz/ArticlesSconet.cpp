// SCONET files read into a transit base of the 41 record kinds. The input after its first
// byte holds up to seven files parted by a zero byte, read in turn as the file kinds that
// follow the one of the first byte's low three bits (in their reading order), so that the
// later files find by code the records of the earlier ones. Bit 3 of the first byte turns the
// log on. Every reference left in a record must then name a record of its table.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Fuzz.h"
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
  static const std::string chemin =
      (std::filesystem::temp_directory_path() / ("brevanor-fuzz-sconet-" + std::to_string(::getpid()) + ".xml")).string();
  {
    auto base = CreerPossede<TBaseFuzzSconet>();
    base->ModeTrace = (e.Choix & 8) != 0;
    base->OuvrirTables();
    base->SetEtat(EI_EnChargement);
    auto racine = CreerPossede<TDbXMLReader>(base.get());
    const std::span<const TClasse::Acces> fichiers = FichiersSconet();
    std::string_view reste = e.Reste;
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
      const std::size_t fin = std::min(reste.find('\0'), reste.size());
      std::ofstream(chemin, std::ios::binary | std::ios::trunc).write(reste.data(), static_cast<std::streamsize>(fin));
      TObject* objet = fichiers[((e.Choix & 7u) + k) % fichiers.size()]().CreerVierge();
      std::unique_ptr<TFichierXML> garde(dynamic_cast<TFichierXML*>(objet));
      auto* fichier = dynamic_cast<TFichierXMLSconet*>(garde.get());
      if (fichier == nullptr) break;
      fichier->Construire();
      fichier->ApresConstruction();
      racine->ViderDeclarations();
      fichier->DeclarerNoeuds(*racine);
      Liberer(racine->LireFichier(chemin, fichier->Schema));
      if (fin == reste.size()) break;
      reste.remove_prefix(fin + 1);
    }
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
    racine.reset();
    base->SetEtat(EI_Valide);
    VerifierReferencesSconet(*base);
  }
  fuzz::Ramasser();
  return 0;
}
