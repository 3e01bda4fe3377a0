#include "exchange/xmlexport/GestionnaireExportXML.h"

#include <filesystem>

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
