#include "ui/sheets/CadreEnDialogue.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {

TChampCadre::TChampCadre(QWidget* parent) : TBVbsSkinPanelEdit(parent) { setFocusPolicy(Qt::TabFocus); }

void TChampCadre::SetTexte(const std::string& texte) {
  Caption = QString::fromStdString(texte);
  update();
}

void TChampCadre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBVbsSkinData* d = GetBVSkinData();
  const TJeuxCouleurs jeu = d ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  p.fillRect(rect(), isEnabled() ? QColor(Qt::white) : VersQColor(jeu.Claire));
  p.setPen(VersQColor(jeu.Foncee));
  p.drawRect(0, 0, width() - 1, height() - 1);
  if (Caption.isEmpty()) return;
  p.setFont(font());
  p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
  const TRect z = ZoneEdition(0);
  p.drawText(QRect(z.Left + 1, z.Top - 1, z.Right - z.Left - 2, z.Bottom - z.Top), Qt::AlignLeft | Qt::AlignVCenter,
             Caption);
}

void TChampCadre::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled() && SurRelache) ProtegerGestionnaire([this] { SurRelache(); });
}

bool EditerChampCadre(TChampCadre* champ, int longueur, std::string& texte, bool& suite) {
  suite = false;
  QString q = QString::fromStdString(texte);
  TypeToucheDeValidation finale = tvAucune;
  if (!EditerTexteDansRectangle(champ, 0, champ->ZoneEdition(0), longueur, false, false, false,
                                ToucheRetourOuTabulation, finale, q))
    return false;
  texte = q.toStdString();
  suite = finale == tvRetour || finale == tvTabulationAvant;
  return true;
}

void PasserAuChampSuivantCadre(QWidget* controle) {
  if (controle == nullptr || controle->parentWidget() == nullptr) return;
  QWidget* suivant = ControleSuivant(controle->parentWidget(), controle, true, true, false);
  if (suivant == nullptr) return;
  if (auto* champ = dynamic_cast<TChampCadre*>(suivant); champ != nullptr && champ->SurRelache)
    champ->SurRelache();
  else
    suivant->setFocus(Qt::TabFocusReason);
}

TBVbsSkinData* SkinCadres() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return EtatAffichages().Application->SkinPrincipale();
}

bool ConsultationCadres() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return false;
  return EtatAffichages().Application->ModeConsultation();
}

TDialogueCadre::TDialogueCadre(const QString& titre, TClasseCadre classe, int largeur, int hauteur)
    : Dialogue(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), titre, classe,
                                                             nullptr, SkinCadres())) {
  Dialogue->SetClientWidth(largeur);
  Dialogue->SetClientHeight(hauteur);
}

TDialogueCadre::~TDialogueCadre() = default;

void TDialogueCadre::Brancher(TEtatValidation& etat) {
  TBVCustomBoiteDeDialogue* boite = Dialogue.get();
  etat.SurChangement = [boite](bool active) { boite->ActiverBouton(BVBOK, active); };
  etat.Desactiver();
}

bool TDialogueCadre::Executer() {
  const int code = Dialogue->Executer();
  return ResultatDuBouton(Dialogue.get(), code) == 1;
}

}  // namespace brevanor
