/*
 * Builds the page's controls, places them and fills the two path labels from the model. Creer
 * assembles what the page stands on: the files layer, the publication over it, then the page. A
 * click on the button goes to the model, and the labels are read again only when it returns true.
 * Each resize goes through Disposer, which ends in Remplir because the shortened folder depends on
 * the label's width.
 */
#include "ui/parameters/FrameParametrePreferencesHTML.h"
#include "ui/parameters/FicheParametrePreferencesSauvegarde.h"

#include <QFontMetrics>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

QString fphTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

bool TPublicationHTMLProgramme::ChoisirRacineHTML() {
  // Goes into the dialog as the current root and is then passed on as the chosen file; when the
  // dialog returns false, nothing is applied.
  std::string fichier = RacineHTMLCourante(Contexte);
  const std::string filtre = TraduireOuCle("WinHTMLFichiersHTML") + "|*.htm;*.html";
  if (!ChoisirFichierAEnregistrer(fichier, filtre, ".html", RepertoireHTMLCourant(Contexte),
                                  TraduireOuCle("WinHTMLEnregistrerRacineHTML"), {}, 0, Proprietaire))
    return false;
  return AppliquerRacineHTML(Contexte, fichier, Fichiers);
}

TFrameParametrePreferencesHTML::TFrameParametrePreferencesHTML(QWidget* parent, TContexteApplication& contexte,
                                                               IPublicationHTML& publication, bool consultation)
    : TBVSkinFrame(parent), Modele(std::make_unique<TPageHTML>(contexte, publication, consultation)) {
  FormCreate();
}

// Members die in reverse order of declaration: the model first, then the publication it was built
// on, then the files layer that the publication refers to.
TFrameParametrePreferencesHTML::~TFrameParametrePreferencesHTML() = default;

TBVSkinFrame* TFrameParametrePreferencesHTML::Creer(const TDemandePageParametres& demande) {
  if (demande.Groupes.Application == nullptr) return nullptr;
  auto fichiers = std::make_unique<TFichiersPublicationHTML>();
  auto publication =
      std::make_unique<TPublicationHTMLProgramme>(*demande.Groupes.Application, *fichiers, demande.Proprietaire);
  auto* page = new TFrameParametrePreferencesHTML(demande.Proprietaire, *demande.Groupes.Application, *publication,
                                                  demande.Groupes.Conditions.SessionEnConsultation());
  // The page was built on references to these two objects. Moving the pointers changes their owner
  // but not their addresses, so the references stay valid.
  page->FichiersPropres = std::move(fichiers);
  page->PublicationPropre = std::move(publication);
  return page;
}

void TFrameParametrePreferencesHTML::FormCreate() {
  setObjectName("FrameParametrePreferencesHTML");
  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fphTexte("FrameParametrePreferencesHTMLTitre"));
  const auto libelle = [this](const char* nom, const char* cle) {
    auto* l = new TBVLabel(this);
    l->setObjectName(nom);
    if (cle != nullptr) l->SetCaption(fphTexte(cle));
    return l;
  };
  LabelInfoRepertoire = libelle("LabelInfoRepertoire", "FrameParametrePreferencesHTMLRepertoire");
  LabelInfoRepertoire->setWordWrap(true);
  LabelRepertoire = libelle("LabelRepertoire", nullptr);
  LabelInfoFichierRacine = libelle("LabelInfoFichierRacine", "FrameParametrePreferencesHTMLFichier");
  LabelFichierRacine = libelle("LabelFichierRacine", nullptr);
  for (TBVLabel* l : {LabelRepertoire, LabelFichierRacine}) {
    QFont gras = l->font();
    gras.setBold(true);
    l->setFont(gras);
  }
  BtnModifier = new TBVbsSkinButton(this);
  BtnModifier->setObjectName("BtnModifier");
  BtnModifier->UseSkinSize = false;
  BtnModifier->SetCaption(fphTexte("FicParametreModifier"));
  // Read once at creation; a later Remplir does not refresh it.
  BtnModifier->setEnabled(Modele->BoutonModifierActif());
  BtnModifier->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      if (Modele->Modifier()) Remplir();
    });
  };
  Disposer();
}

void TFrameParametrePreferencesHTML::Remplir() {
  // The folder shortened to the label's width as the backup page shortens its folders; the
  // whole path in its hint.
  AfficherCheminRaccourci(LabelRepertoire, Modele->Dossier);
  LabelRepertoire->setToolTip(QString::fromStdString(Modele->Dossier));
  // The ampersand is doubled so that the caption shows it instead of taking it as a shortcut mark:
  // "A&B.html" is passed as "A&&B.html".
  LabelFichierRacine->SetCaption(QString::fromStdString(Modele->FichierRacine).replace('&', "&&"));
}

void TFrameParametrePreferencesHTML::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameParametrePreferencesHTML::Disposer() {
  // The button is the last control FormCreate makes, so once it exists the others do too.
  if (BtnModifier == nullptr) return;
  // Margins of 20 on both sides: a page 300 wide gives 260 to the headings and 240 to the values,
  // which are indented by 20 more. Below 40 the width stays at 0 instead of going negative.
  const int largeur = std::max(0, width() - 40);
  PanelTitre->setGeometry(0, 0, width(), 24);
  LabelInfoRepertoire->setGeometry(20, 44, largeur, 32);
  LabelRepertoire->setGeometry(40, 80, std::max(0, largeur - 20), 16);
  LabelInfoFichierRacine->setGeometry(20, 110, largeur, 16);
  LabelFichierRacine->setGeometry(40, 132, std::max(0, largeur - 20), 16);
  BtnModifier->setGeometry(40, 162, 90, 25);
  Remplir();
}

}  // namespace brevanor
