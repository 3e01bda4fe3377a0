/*
 * Gives the print-definition registry its windows: notices, yes/no questions and modal print
 * dialogues. OuvrirFiche makes the window, checks that it is a print window, runs the caller's
 * hook, then shows it with a stack-held view of the definition. The window reads that definition
 * back through DefinitionDeFiche.
 */
#include "app/windows/Impression.h"

#include <QWidget>
#include <memory>

#include "app/windows/ServicesShell.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Skin.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr std::uint8_t genreImpressionInformation = 3, genreImpressionQuestion = 1;

QWidget* ficheImpressionDeLApplication(const std::string& classe) {
  IApplicationKit& application = ApplicationKit();
  QWidget* fiche = application.CreerFiche(classe);
  // The skin is set only when the window accepts one and the application has a main skin.
  if (auto* s = dynamic_cast<ISkinnable*>(fiche); s != nullptr && application.SkinPrincipale() != nullptr)
    s->SetBVSkinData(application.SkinPrincipale());
  return fiche;
}

}  // namespace

TDefFormImpression* DefinitionDeFiche(const TBVSkinFormImpression& fiche) {
  // The cast gives nil both for no definition and for another kind of IDefinitionImpression.
  auto* d = dynamic_cast<TDefinitionFicheImpression*>(fiche.Definition);
  return d != nullptr ? &d->Definition : nullptr;
}

bool TFenetresImpressionKit::ImprimanteInstallee() { return !ImprimanteZoK().Imprimantes().empty(); }

void TFenetresImpressionKit::AfficherInformation(const std::string& texte, const std::string& titre) {
  (void)AfficherMessage(false, texte, titre, genreImpressionInformation, MDBOk);  // a notice: no answer
}

bool TFenetresImpressionKit::Confirmer(const std::string& texte, const std::string& titre) {
  // Any result other than mrYes, such as a closed box, counts as no.
  return AfficherMessage(true, texte, titre, genreImpressionQuestion, MDBYes | MDBNo) == mrYes;
}

bool TFenetresImpressionKit::OuvrirFiche(TDefFormImpression& definition, TProprietes* proprietes,
                                         const std::function<void()>& apresCreation) {
  // A class of the catalogue whose window is not built yet opens nothing.
  if (!CreerFiche && !ClasseFicheEnregistree(definition.ClasseFiche)) return false;
  // A CreerFiche hook replaces the application's factory, so its window gets no skin here.
  QWidget* faite = CreerFiche ? CreerFiche(definition.ClasseFiche) : ficheImpressionDeLApplication(definition.ClasseFiche);
  std::unique_ptr<QWidget> fiche(faite);
  auto* impression = dynamic_cast<TBVSkinFormImpression*>(fiche.get());
  if (impression == nullptr) return false;  // no print window of that class: freed here
  (void)fiche.release();
  // Ownership passes to the print type without a gap: the release follows the successful cast.
  std::unique_ptr<TBVSkinFormImpression> dialogue(impression);
  if (apresCreation) apresCreation();
  // The view refers to the definition and lives on this stack frame, which lasts through the modal
  // call.
  TDefinitionFicheImpression vue(definition, proprietes);
  (void)OuvrirDialogueImpression(std::move(dialogue), &vue);  // the modal result is the window's
  // True means the dialogue was opened, whatever the user answered.
  return true;
}

void BrancherDefinitionsImpression(TServicesShell& services, TImpressionsApplication& impressions) {
  // Both closures hold a reference, so impressions must outlive their last call.
  services.DefinitionsImpression = {[&impressions] { impressions.Initialiser(); },
                                    [&impressions] { impressions.Terminer(); }};
}

}  // namespace brevanor
