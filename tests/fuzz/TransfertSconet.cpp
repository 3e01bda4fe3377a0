// The SCONET import after its reading: the check that the files of one school name one school,
// then the transfer of every table, record by record, as the program side runs it (the input's
// files as LectureSconet.h parts them, kept by the base as the files of the run). The students
// and guardians are put in place by kinds that answer a status chosen by their key's last
// character: "E" an error, "X" a cancellation, "A" a shown warning, "W" a warning not shown.
// The check refuses exactly the files whose school codes differ; a refusal transfers nothing;
// the transfer ends with an error or a cancellation exactly when a record gave one, and with
// the first record that gave one.
#include <cstdlib>
#include <optional>
#include <set>

#include "Fuzz.h"
#include "LectureSconet.h"
#include "TransitFuzz.h"
#include "exchange/sconet/ArticlesSconetPersonnes.h"
#include "exchange/sconet/ArticlesSconetReference.h"
#include "exchange/sconet/BaseSconet.h"

namespace {

using namespace brevanor;

// What the records transferred answered.
struct TTransfertsFuzz {
  int Transferes = 0;
  int Arrets = 0;  // errors and cancellations
};
TTransfertsFuzz& Transferts() {
  static TTransfertsFuzz t;
  return t;
}

TErreurStatut* TransfererFuzz(TArticleDbXMLSconet& article) {
  std::string cle;
  article.LireCle(cle);
  ++Transferts().Transferes;
  const char fin = cle.empty() ? 0 : cle.back();
  switch (fin) {
    case 'E':
      ++Transferts().Arrets;
      return Creer<TErreurStatut>("erreur " + cle, StatutErreurTracee);
    case 'X':
      ++Transferts().Arrets;
      return Creer<TErreurStatut>("annulation " + cle, std::uint8_t{16 | 64});
    case 'A': return Creer<TErreurStatut>("avertissement " + cle, StatutAvertissementAffiche);
    case 'W': return Creer<TErreurStatut>("avertissement " + cle, StatutAvertissementTrace);
    default: return nullptr;
  }
}

#define BV_GENRE_TRANSFERE_FUZZ(T, Genre)                                 \
  class T : public Genre {                                                \
    BV_ARTICLE_DBXML(T, Genre)                                            \
                                                                          \
   public:                                                                \
    TErreurStatut* Transferer() override { return TransfererFuzz(*this); } \
  };
BV_GENRE_TRANSFERE_FUZZ(TEleveTransfereFuzz, TArticleDbSconetBEEEleveEleve)
BV_GENRE_TRANSFERE_FUZZ(TPersonneTransfereeFuzz, TArticleDbSconetBEERespPersonne)
#undef BV_GENRE_TRANSFERE_FUZZ
BV_DEFINIR_ARTICLE(TEleveTransfereFuzz, TArticleDbSconetBEEEleveEleve, {})
BV_DEFINIR_ARTICLE(TPersonneTransfereeFuzz, TArticleDbSconetBEERespPersonne, {})

class TBaseTransfertSconetFuzz : public TBaseDbXMLSconet {
 public:
  TBaseTransfertSconetFuzz() : TBaseDbXMLSconet("TBaseTransfertSconetFuzz") {}
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>&, const std::string&) override { return false; }
  bool TransfertDemande() override { return true; }
  bool PeutDemarrer() override { return true; }
  TErreurStatut* TransfererBase() override { return nullptr; }
  void AdapterDefinition(TDefinitionTable& d) override {
    if (d.ClasseArticle == &TArticleDbSconetBEEEleveEleve::ClasseStatique())
      d.ClasseArticle = &TEleveTransfereFuzz::ClasseStatique();
    if (d.ClasseArticle == &TArticleDbSconetBEERespPersonne::ClasseStatique())
      d.ClasseArticle = &TPersonneTransfereeFuzz::ClasseStatique();
  }

 protected:
  std::unique_ptr<IFenetrePatienceImport> CreerFenetrePatience() override {
    return std::make_unique<fuzz::TPatienceTransit>();
  }
};

// The school codes of the PARAMETRES blocks of the files that must be of one school.
std::set<std::string> CodesEcoles(TBaseTransfertSconetFuzz& base) {
  using Parametres = TArticleDbSconetBEEParametres;
  std::set<std::string> codes;
  TTableDbXML* table = base.TableDbXMLDeClasse(Parametres::ClasseStatique());
  for (std::int32_t rang = 1; table != nullptr; ++rang) {
    TArticle* p = table->ArticleSelonIndex(table->GetNumeroIndexParDefaut(), rang);
    if (p == nullptr) break;
    const auto* fichier =
        dynamic_cast<const TFichierXMLSconet*>(base.FichierDeRacine(p->GetString(Parametres::Champ("NoeudRacineParam"))));
    if (fichier != nullptr && fichier->MemeEtablissement) codes.insert(p->GetString(Parametres::Champ("ParametresUAJ")));
  }
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  fuzz::DemarrerSax();
  const fuzz::TEntree e(donnees, taille);
  {
    auto base = CreerPossede<TBaseTransfertSconetFuzz>();
    base->ModeTrace = (e.Choix & 8) != 0;
    base->OuvrirTables();
    base->SetEtat(EI_EnChargement);
    fuzz::LireFichiersSconet(*base, e.Choix, e.Reste, &base->Fichiers);
    base->SetEtat(EI_Valide);
    const std::set<std::string> codes = CodesEcoles(*base);
    {
      TPossede<TErreurStatut> verification(base->VerifierAvantTransfert());
      if ((verification != nullptr) != (codes.size() > 1)) std::abort();
      if (verification == nullptr && base->UAJ != (codes.empty() ? std::string() : *codes.begin())) std::abort();
    }
    Transferts() = TTransfertsFuzz();
    TPossede<TErreurStatut> statut(base->TransfererTables());
    const bool arret = statut != nullptr && (statut->AvecErreur() || statut->EstAnnulation());
    if (codes.size() > 1) {
      if (!arret || Transferts().Transferes != 0) std::abort();
    } else if (arret != (Transferts().Arrets > 0) || Transferts().Arrets > 1) {
      std::abort();
    }
  }
  fuzz::Ramasser();
  return 0;
}
