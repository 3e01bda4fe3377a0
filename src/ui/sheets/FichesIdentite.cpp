/*
 * Builds the title bar shared by person windows and puts states computed elsewhere onto its
 * controls and panels. Nothing is kept here: the click handlers hold what they need and read the
 * mobile number or the address again at each click. After a deferral the panels are unchanged, so
 * AppliquerEnvoisFiche has to be called again with a state that is not deferred.
 */
#include "ui/sheets/FichesIdentite.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QWidget>

#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/Telephones.h"

namespace brevanor {

void CreerTitreFiche(QWidget* parent, const char* panneau, const char* puce, const char* crayon, QWidget*& barre,
                     TBVLabel*& titre, TBVbsSkinButton*& pencil) {
  barre = new QWidget(parent);
  barre->setObjectName(panneau);
  titre = new TBVLabel(barre);
  titre->setObjectName(puce);
  QFont f = titre->font();
  f.setBold(true);
  titre->setFont(f);
  pencil = new TBVbsSkinButton(barre);
  pencil->setObjectName(crayon);
  pencil->SetNumGlyphs(1);
  pencil->SetGlyph(ImageParNom("crayon1Etat"));
}

QString TronquerTexteFiche(const QString& texte, const QFontMetrics& m, int largeur) {
  if (m.horizontalAdvance(texte) <= largeur) return texte;
  QString t = texte;
  while (!t.isEmpty() && m.horizontalAdvance(t) > largeur) t.chop(1);
  // Up to three more characters go to make room for the dots: when 12 characters fit, 9 stay
  // before "...".
  t.chop(std::min<qsizetype>(3, t.size()));
  return t + "...";
}

void AppliquerBoutonSMSFiche(QWidget* bouton, const TEtatBoutonSMSFiche& etat, const std::array<QString, 3>& bulles) {
  auto* b = dynamic_cast<TBVbsSkinButton*>(bouton);
  // A null pointer or a widget of another kind is ignored.
  if (b == nullptr) return;
  b->setEnabled(etat.Active);
  b->SetDown(etat.Enfonce);
  // The index is not checked, so the values of Bulle must stay within 0 to 2.
  b->setToolTip(bulles[static_cast<std::size_t>(etat.Bulle)]);
}

bool AppliquerEnvoisFiche(QWidget* fenetre, const TEnvoisFiche& envois, TBVSkinPanelTelephonesVisualisation* telephone,
                          TBVSkinPanelAdresseVisualisation* adresse, const QString& bulleSMS,
                          const QString& bulleCourrier, const std::function<void(const std::string&)>& cliquer) {
  if (envois.Differer) {
    // Qt takes ownership of a posted event and deletes it, hence the bare new.
    QCoreApplication::postEvent(fenetre, new QEvent(EvenementMessage1025));
    return false;
  }
  telephone->SetGestionSMS(envois.AvecSMS);
  telephone->SetHintSMS(envois.AvecSMS ? bulleSMS : QString());
  // The handler sits on the panel whose pointer it holds and has its own copy of cliquer; the
  // empty function removes one left by an earlier call.
  telephone->SurSMSClic = envois.AvecSMS ? std::function<void(QWidget*)>([telephone, cliquer](QWidget*) {
    if (!telephone->Portable().isEmpty()) cliquer("BtnSMS");
  })
                                         : std::function<void(QWidget*)>();
  adresse->SetAvecEnveloppe(envois.AvecCourrier);
  adresse->SetHintEnveloppe(envois.AvecCourrier ? bulleCourrier : QString());
  adresse->SurEnveloppeClic = envois.AvecCourrier ? std::function<void(QWidget*)>([adresse, cliquer](QWidget*) {
    bool ligne = false;
    // One non-empty line is enough: {"", "x"} clicks, {"", ""} does not.
    for (const std::string& l : adresse->Adresse()) ligne = ligne || !l.empty();
    if (ligne) cliquer("BtnCourrier");
  })
                                                  : std::function<void(QWidget*)>();
  return true;
}

}  // namespace brevanor
