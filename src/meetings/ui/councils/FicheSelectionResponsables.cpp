/*
 * Lets the user tick guardians in a dialog and hands the ticked ones back.
 * ChoisirResponsablesConseil builds the dialog around the frame, calls Preparer to create the
 * models, runs it and copies the choice out on OK. The frame stores no choice itself: Remplir
 * rebuilds the check boxes from the model's displayed lines and chosen numbers, and each click on
 * a row goes straight back to the model. The click handlers do nothing while EnRemplissage is set.
 * Preparer must come first, since Modele is null until then.
 */
#include "meetings/ui/councils/FicheSelectionResponsables.h"

#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/SaisiePersonnesKit.h"
#include "model/councils/ParticipantsConseil.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int fsrLargeur = 320, fsrLigne = 22;

QString fsrTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Null when there is no kit context or no application. The context is tested first, so
// EtatAffichages() is not reached without one.
TBVbsSkinData* fsrSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

TCadreSelectionResponsableConseil::TCadreSelectionResponsableConseil(QWidget* parent)
    : TBVSkinFrame(parent),
      CBFiltreClasse(new TBVSkinCheckBox(this)),
      BoutonDeploiement(new TBVSkinCheckBox(this)),
      NouveauNom(new QLineEdit(this)),
      NouveauxPrenoms(new QLineEdit(this)),
      Defilement(new QScrollArea(this)),
      Contenu(new QWidget) {
  NouveauNom->setObjectName("NouveauNom");
  NouveauxPrenoms->setObjectName("NouveauxPrenoms");
  NouveauNom->setPlaceholderText(fsrTexte("CadreSelectionResponsableConseilNom"));
  NouveauxPrenoms->setPlaceholderText(fsrTexte("CadreSelectionResponsableConseilPrenoms"));
  NouveauNom->setMaxLength(static_cast<int>(LargeurChampPersonne(GPC_ParentDEleve, TChampPersonne::Nom)));
  NouveauxPrenoms->setMaxLength(static_cast<int>(LargeurChampPersonne(GPC_ParentDEleve, TChampPersonne::Prenom)));
  // Each field is 158 wide and the second starts at 162, which leaves a gap of 4. Both sit at 46,
  // where the list also begins, so they stay hidden until Preparer has moved the list down for
  // them.
  NouveauNom->setGeometry(0, 46, fsrLargeur / 2 - 2, 22);
  NouveauxPrenoms->setGeometry(fsrLargeur / 2 + 2, 46, fsrLargeur / 2 - 2, 22);
  NouveauNom->hide();
  NouveauxPrenoms->hide();
  QObject::connect(NouveauNom, &QLineEdit::returnPressed, this, [this] { SaisirNouveau(false); });
  QObject::connect(NouveauxPrenoms, &QLineEdit::returnPressed, this, [this] { SaisirNouveau(true); });
  CBFiltreClasse->SetCaption(fsrTexte("CadreSelectionResponsableConseilUniquementResp"));
  CBFiltreClasse->setGeometry(0, 0, fsrLargeur, 20);
  BoutonDeploiement->SetCaption(fsrTexte("CadreSelectionResponsableConseilDeployer"));
  BoutonDeploiement->setGeometry(0, 22, fsrLargeur, 20);
  Defilement->setGeometry(0, 46, fsrLargeur, 400);
  // The scroll area takes ownership of Contenu, created without a parent. Not being resizable, it
  // keeps the size Remplir computes and scrolls when that is too tall.
  Defilement->setWidget(Contenu);
  Defilement->setWidgetResizable(false);
  resize(fsrLargeur, 446);
  CBFiltreClasse->OnClick = [this](QWidget*) {
    if (!EnRemplissage) Remplir();
  };
  BoutonDeploiement->OnClick = [this](QWidget*) {
    if (EnRemplissage || !Modele) return;
    Modele->DeployerTout(BoutonDeploiement->Checked());
    Remplir();
  };
}

void TCadreSelectionResponsableConseil::Preparer(TNetBase* base, std::uint32_t classe, bool creation) {
  // A null Saisie is what makes SaisirNouveau return at once when creation is off.
  Modele = std::make_unique<TSelectionResponsables>(base);
  Saisie = creation ? std::make_unique<TSaisiePersonneConseil>(base, GPC_ParentDEleve, classe, ServicesSaisiePersonnesKit())
                    : nullptr;
  NouveauNom->setVisible(creation);
  NouveauxPrenoms->setVisible(creation);
  // The bottom edge does not move: 72 + 374 and 46 + 400 both give 446, the frame's height.
  Defilement->setGeometry(0, creation ? 72 : 46, fsrLargeur, creation ? 374 : 400);
  Classe = classe;
  // Without a class there is nothing to filter on, so the box is hidden and unticked. Classe and
  // the tick are set before Remplir, which reads both.
  CBFiltreClasse->setVisible(classe != 0);
  CBFiltreClasse->SetCoche(classe != 0);
  Modele->Remplir(classe, false);
  Remplir();
}

void TCadreSelectionResponsableConseil::Remplir() {
  if (!Modele) return;
  EnRemplissage = true;
  const bool filtre = Classe != 0 && CBFiltreClasse->Checked();
  // A refill follows the filter; the groups keep their state otherwise.
  const bool parClasse = !Modele->Lignes().empty() && Modele->Lignes().front().Responsable != 0;
  // The first line tells how the model was last filled: a header (Responsable 0) means grouped, a
  // guardian means by class. Ticking the filter for class 12 over a grouped list gives filtre true
  // and parClasse false, so the model is filled again with 12; opening a group leaves both false
  // and only the boxes are rebuilt.
  if (filtre != parClasse || Modele->Lignes().empty()) Modele->Remplir(filtre ? Classe : 0, BoutonDeploiement->Checked());
  BoutonDeploiement->setVisible(!filtre);
  // Freed later by the event loop, so that a box whose event is still being handled is not
  // destroyed under it.
  for (TBVSkinCheckBox* c : Lignes) c->deleteLater();
  Lignes.clear();
  int y = 0;
  for (const TSelectionResponsables::TLigne* l : Modele->LignesAffichees()) {
    auto* c = new TBVSkinCheckBox(Contenu);
    c->SetCaption(QString::fromStdString(l->Responsable == 0 ? l->Texte + "..." : l->Texte));
    c->setGeometry(l->Responsable == 0 ? 2 : 16, y, fsrLargeur - 30, 20);
    const std::vector<std::uint32_t>& choisis = Modele->Choisis();
    c->SetCoche(l->Responsable != 0 && std::find(choisis.begin(), choisis.end(), l->Responsable) != choisis.end());
    // The handler keeps its own copies of the number and the text, because the line behind l may
    // be gone once the model is filled again.
    const std::uint32_t r = l->Responsable;
    const std::string texte = l->Texte;
    c->OnClick = [this, c, r, texte](QWidget*) {
      if (EnRemplissage) return;
      if (r == 0) {
        Modele->OuvrirGroupe(texte);
        // Queued because Remplir replaces the very box whose OnClick is running. The header comes
        // back unticked, as only a guardian's row can be ticked.
        QMetaObject::invokeMethod(this, [this] { Remplir(); }, Qt::QueuedConnection);
      } else {
        Modele->Choisir(r, c->Checked());
      }
    };
    c->show();
    Lignes.push_back(c);
    y += fsrLigne;
  }
  Contenu->resize(fsrLargeur - 20, std::max(y, 1));
  EnRemplissage = false;
}

// The new row: the name goes to the homonyms (one taken ends the entry), the first names
// create the guardian, a parent delegate; either way he is chosen in his opened group.
void TCadreSelectionResponsableConseil::SaisirNouveau(bool prenoms) {
  if (!Saisie || !Modele) return;
  const TSuiteSaisiePersonne s =
      prenoms ? Saisie->SaisirNouveau(TChampPersonne::Prenom, NouveauxPrenoms->text().toStdString())
              : Saisie->SaisirNouveau(TChampPersonne::Nom, NouveauNom->text().toStdString());
  // The name alone did not settle the entry, so it stays in its field while the first names are
  // typed.
  if (s == TSuiteSaisiePersonne::Continuer && !prenoms) {
    NouveauxPrenoms->setFocus();
    return;
  }
  if (s == TSuiteSaisiePersonne::Creee || s == TSuiteSaisiePersonne::Choisie) {
    Modele->Reprendre(Saisie->Personne(), Classe != 0 && CBFiltreClasse->Checked() ? Classe : 0,
                      BoutonDeploiement->Checked());
    Remplir();
  }
  // A refused or empty entry leaves both fields as typed, so that they can be corrected.
  if (s != TSuiteSaisiePersonne::Refusee && s != TSuiteSaisiePersonne::Rien) {
    NouveauNom->clear();
    NouveauxPrenoms->clear();
    NouveauNom->setFocus();
  }
}

// On Cancel, or when the frame cannot be obtained, choisis is left untouched; on OK its whole
// content is replaced.
bool ChoisirResponsablesConseil(TNetBase* base, std::uint32_t classe, std::vector<std::uint32_t>& choisis,
                                bool creation) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), fsrTexte("CadreSelectionResponsableConseilResponsables"),
      &ClasseCadre<TCadreSelectionResponsableConseil>, nullptr, fsrSkin()));
  auto* cadre = dynamic_cast<TCadreSelectionResponsableConseil*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Preparer(base, classe, creation);
  d->SetClientWidth(fsrLargeur);
  d->SetClientHeight(446);
  if (ResultatDuBouton(d.get(), d->Executer()) != mrOk) return false;
  // Copied while the dialog still exists, since Selection() points to a model owned by the frame.
  choisis = cadre->Selection()->Choisis();
  return true;
}

}  // namespace brevanor
