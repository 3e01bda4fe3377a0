#include "exchange/xmlexport/GestionnaireExportXML.h"

#include <filesystem>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TGestionnaireExportXML, TObject)

void TGestionnaireExportXML::Construire() {
  TObject::Construire();
  Formatter.reset(Creer<TFormatterExportXML>());
  Traceur.reset(Creer<TTraceurDbXML>(FenetrePatience()));
  Traceur->SetActif(false);
}

TBaseExportXML* TGestionnaireExportXML::CreerBase() {
  Base.reset();
  return nullptr;
}

TErreur* TGestionnaireExportXML::Executer() {
  Erreurs = std::make_unique<TListeErreursExportXML>(true);
  TPossede<TErreur> resultat;
  try {
    AvantExport();
    TBaseExportXML* nouvelle = CreerBase();
    if (nouvelle != Base.get()) Base.reset(nouvelle);
    if (Base != nullptr) Base->SetEtat(EI_Valide);
    resultat.reset(RemplirTables());
    const bool ecrire = DoitEcrire();
    if (resultat == nullptr && ecrire && Base != nullptr)
      Formatter->EcrireObjet(Base.get(), &TFSExportXML::ClasseStatique());
    ApresExport();
  } catch (const TExceptionExportXML& e) {
    resultat.reset(Creer<TErreurExportXML>(e.NomClasse, e.NumeroArticle, e.NumeroChamp, e.Texte));
  } catch (const std::exception& e) {
    resultat.reset(Creer<TErreurStatut>(e.what(), std::uint8_t{4}));
  }
  Erreurs.reset();
  return resultat.release();
}

namespace {
// A working copy of the class, given back to its factory at the end of the scope.
struct TArticleTravail {
  explicit TArticleTravail(const TClasseArticleMeta& classe)
      : Article(dynamic_cast<TArticleExportXML*>(TArticle::CreerArticleTransitoire(classe, nullptr, MaxInt))) {}
  ~TArticleTravail() {
    if (Article != nullptr) {
      Article->LibererErreurs();
      Article->Liberer();
    }
  }
  TArticleExportXML* Article;
};
}  // namespace

TErreurStatut* TGestionnaireExportXML::RemplirTable(const TClasseArticleMeta& classeArticle, std::int32_t parametre) {
  TTableExportXML* table = Base != nullptr ? Base->TableExport(classeArticle) : nullptr;
  IRemplisseurArticleExportXML* remplisseur = RemplisseurDe(table);
  if (remplisseur == nullptr)
    return Creer<TErreurStatut>(Formater("L'interface IRemplisseurArticleExportXML n'est pas implémentée par %s",
                                         {table != nullptr ? std::string(table->NomClasse()) : std::string("TTable")}),
                                std::uint8_t{32});
  const std::string nomClasse(classeArticle.Nom());
  TArticleTravail vierge(classeArticle), travail(classeArticle);
  TArticleExportXML* article = travail.Article;
  if (vierge.Article == nullptr || article == nullptr) return nullptr;
  article->SetTableExport(table);
  bool encore = false;
  remplisseur->Premier(encore);
  while (encore) {
    article->LibererErreurs();
    (void)article->Assigner(vierge.Article);
    bool valide = false;
    try {
      TPossede<TErreurStatut> statut(remplisseur->Remplir(article, encore, parametre));
      if (statut != nullptr) Traceur->TracerStatut(statut.get());
      const bool verifie = article->Verifier();
      valide = verifie && article->EstValide();
      if (TListeErreursExportXML* propres = article->Erreurs(); propres != nullptr && Erreurs != nullptr)
        Erreurs->Fusionner(*propres);  // the run's list takes them over
      article->LibererErreurs();
    } catch (TExceptionExportXML& e) {
      TPossede<TErreurStatut> trace(
          Creer<TErreurStatut>(Formater("Echec de remplissage de %s : %s", {nomClasse, std::string(e.what())}),
                               std::uint8_t{72}));
      Traceur->TracerStatut(trace.get());
      if (e.Erreurs() == nullptr && e.NomClasse.empty())
        e.Definir(nomClasse, TexteSansInfo, static_cast<std::int32_t>(article->GetNumeroArticleTableQo()), -1);
      if (Erreurs != nullptr) Erreurs->AjouterErreursException(NiveauErreur, e);
      article->LibererErreurs();
      valide = false;
    } catch (const std::exception&) {
      AjouterErreur(Creer<TErreurExportXML>(nomClasse, static_cast<std::int32_t>(article->GetNumeroArticleTableQo()),
                                            -1, TexteSansInfo));
      article->LibererErreurs();
      valide = false;
    }
    bool refuse = false;
    if (valide) refuse = table->CreerArticle(article) == MaxInt;
    if (!valide || refuse) LibererObjetsArticle(article);
    if (refuse) {
      TPossede<TErreurStatut> statut(
          Creer<TErreurStatut>(TraduireOuCle("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), std::uint8_t{68}));
      if (Erreurs != nullptr)
        Erreurs->AjouterErreur(NiveauAvertissement,
                               Creer<TErreurExportXML>(nomClasse,
                                                       static_cast<std::int32_t>(article->GetNumeroArticleTableQo()),
                                                       -1, TexteSansInfo));
      Traceur->TracerStatut(statut.get());
    } else if (valide) {
      remplisseur->ArticleTraite(article);
    }
  }
  remplisseur->Terminer();
  return nullptr;
}

void TGestionnaireExportXML::LibererObjetsArticle(TArticleExportXML* article) {
  if (article != nullptr) article->LibererObjets();
}

void TGestionnaireExportXML::AjouterErreur(TErreurExportXML* erreur) {
  if (Erreurs != nullptr) {
    Erreurs->AjouterErreur(NiveauErreur, erreur);
  } else if (erreur != nullptr) {
    Liberer(erreur);
  }
}

void TGestionnaireExportXML::CumulerStatut(TErreurStatut* statut, TErreurStatut*& cumul, const std::string& texte) {
  if (cumul == nullptr) cumul = Creer<TErreurStatut>(texte, std::uint8_t{4});
  if (statut != nullptr) cumul->AjouterResultat(statut);
}

TErreurStatut* TGestionnaireExportXML::Sauvegarder(const std::string& chemin) {
  std::error_code ec;
  if (!chemin.empty() && std::filesystem::is_directory(chemin, ec)) {
    const std::filesystem::path nom = std::filesystem::path(Formatter->GetNomFichier()).filename();
    Formatter->SetNomFichier((std::filesystem::path(chemin) / nom).string());
  } else {
    Formatter->SetNomFichier(chemin);
  }
  return Formatter->Sauvegarder();
}

}  // namespace brevanor
