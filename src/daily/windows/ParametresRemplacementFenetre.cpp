/*
 * Keeps a model of the selected teachers' replacement subjects and redraws the display from it.
 * Actualiser is the centre: it reads the selection, refills the model, then sets what is visible,
 * enabled and placed. The buttons go through Appliquer, which writes links to the base by way of a
 * small adapter and comes back to Actualiser. The subject list holds a reference to the same
 * model, so it needs only a repaint after a refill.
 */
#include "daily/windows/ParametresRemplacementFenetre.h"

#include <QPainter>

#include "app/application/ApplicationClientServeur.h"
#include "daily/windows/PlacesPrioritairesGrille.h"
#include "kernel/Traduire.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/models/MatieresRemplacement.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/displays/BasesProgramme.h"

namespace brevanor {

namespace {

QString prTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// Red is in the low byte and blue in the third; the top byte is ignored. For example 0x00FF8000
// gives red 0, green 128, blue 255.
QColor prCouleur(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The substitute-subject links of the base, for the replacement-subject procedures.
class TRelationsRemplacantBase : public IRelationsRemplacantMatiere {
 public:
  explicit TRelationsRemplacantBase(TNetBase* base) : Base(base) {}
  std::vector<std::uint32_t> RelationsDeProfesseur(std::uint32_t p) override { return RelationsDuRemplacant(Base, p); }
  // A link that cannot be read gives subject 0.
  std::uint32_t MatiereDeRelation(std::uint32_t relation) override {
    TypeRelationRemplacantMatiere a;
    return LireRelationRemplacantMatiere(Base, relation, a) ? a.Matiere : 0;
  }
  std::vector<std::uint32_t> MatieresEnseignees(std::uint32_t p) override { return MatieresEnseigneesProfesseur(Base, p); }
  // A null return means success: whatever result the call left is released first. On failure the
  // result is handed on to the caller, unreleased.
  TResultat* Creer(std::uint32_t p, std::uint32_t m) override {
    TResultatParCode* r = nullptr;
    return CreerRelationRemplacantMatiere(Base, p, m, &r) ? (Liberer(r), nullptr) : r;
  }
  // Same convention as Creer, with all the links passed in a single call.
  TResultat* Supprimer(const std::vector<std::uint32_t>& relations) override {
    TResultatParCode* r = nullptr;
    return SupprimerRelationsRemplacantMatiere(Base, relations, &r) ? (Liberer(r), nullptr) : r;
  }

 private:
  TNetBase* Base;
};

}  // namespace

// The model is kept by reference, not copied. Painting shows what it holds at that moment, so a
// change to it must be followed by update().
TListeMatieresRemplacement::TListeMatieresRemplacement(TNetBase* base, const TParametresRemplacementModele& modele,
                                                       QWidget* parent)
    : QWidget(parent), Base(base), Modele(modele) {
  setObjectName("ListeMatieres");
}

void TListeMatieresRemplacement::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  // The heading takes the first 19 pixels, which is why Ligne counts from i + 1: subject 0 starts
  // at 19 and subject 2 at 57.
  p.drawText(QRect(LargeurCouleur + 4, 0, width() - LargeurCouleur - 4, HauteurLigne), Qt::AlignVCenter,
             prTexte("FicAffRemplacementLibelle"));
  p.setFont(font());
  const auto& matieres = Modele.Matieres();
  for (int i = 0; i < static_cast<int>(matieres.size()); ++i) {
    const QRect r = Ligne(i);
    // One pixel is taken off each side, so the 30 by 19 cell shows a 28 by 17 block of colour and
    // neighbouring colours do not touch.
    p.fillRect(QRect(r.left(), r.top(), LargeurCouleur, r.height()).adjusted(1, 1, -1, -1),
               prCouleur(TMatiere::GetCouleur(Base, matieres[static_cast<std::size_t>(i)].Matiere)));
    // The pen is set again for each row because the separator drawn at the end of the previous one
    // left it light grey.
    p.setPen(matieres[static_cast<std::size_t>(i)].Grisee ? QColor(150, 150, 150) : QColor(Qt::black));
    p.drawText(QRect(LargeurCouleur + 4, r.top(), width() - LargeurCouleur - 4, r.height()), Qt::AlignVCenter,
               QString::fromStdString(TMatiere::GetCode(Base, matieres[static_cast<std::size_t>(i)].Matiere)));
    p.setPen(QColor(210, 210, 210));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  }
}

TFicheRemplacement::TFicheRemplacement(TNetBase* base, QWidget* parent) : TFormAffichageZOK(parent), Base(base) {
  setObjectName("FicheRemplacement");
  PanelRemplacement = new TZoKPanel(this);
  PanelRemplacement->setObjectName("PanelRemplacement");
  PanelRemplacement->SetBevelOuter(bvNone);
  PanelRemplacement->OnPostResize = [this] { Disposer(); };
  PanelMatieres = new QWidget(PanelRemplacement);
  PanelMatieres->setObjectName("PanelMatieres");
  // The two buttons differ in name, caption and the flag, which is captured by value and tells
  // Appliquer which subjects to add.
  const auto bouton = [this](const char* nom, const char* cle, bool toutes) {
    auto* b = new TBVbsSkinButton(PanelMatieres);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(prTexte(cle));
    b->OnClick = [this, toutes](QWidget*) { Appliquer(toutes); };
    return b;
  };
  BtnToutesLesMatieres = bouton("BtnToutesLesMatieres", "FicAffRemplacementToutesLesMatieres", true);
  BtnMatieresEnseignees = bouton("BtnMatieresEnseignees", "FicAffRemplacementMatieresEnseignees", false);
  ListeMatieres = new TListeMatieresRemplacement(base, Etat, PanelMatieres);
  LabelMessage = new TBVLabel(PanelRemplacement);
  LabelMessage->setObjectName("LabelMessage");
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->SetCaption(prTexte("FicAffRemplacementSelectionnerProf"));
  PanelPlages = new TCadrePlacesPrioritaires(base, PanelRemplacement);
  // After a write in the priority places, the other displays are refreshed only if the kit is
  // running; this one is refreshed in both cases.
  PanelPlages->SurEcriture = [this] {
    if (ContexteKit() != nullptr) ActualiserAffichages(true);
    Actualiser(0);
  };
  // The default copies the numbers out of the kit's selection for the teachers' genre. Without a
  // kit context it gives no teacher, and a caller may replace the whole function.
  Selection = [] {
    std::vector<std::uint32_t> r;
    if (ContexteKit() == nullptr) return r;
    const TypeTableauIndices& s = SelectionsParGenre()[GenreAffichageProfesseurs].SelectionReference;
    for (int i = 0; i < s.Nombre(); ++i) r.push_back(s.Elements()[i]);
    return r;
  };
}

TFicheRemplacement::~TFicheRemplacement() = default;

QWidget* TFicheRemplacement::ControlePrincipal() { return PanelRemplacement; }

// The model must be refilled before anything else, since visibility, message and layout below are
// all read from it.
void TFicheRemplacement::Actualiser(std::uint8_t) {
  Professeurs = Selection ? Selection() : std::vector<std::uint32_t>{};
  Etat.Remplir(Base, Professeurs);
  const bool consultation = DialogueEnConsultation(Base);
  for (TBVbsSkinButton* b : {BtnToutesLesMatieres, BtnMatieresEnseignees}) b->setEnabled(!consultation);
  PanelMatieres->setVisible(Etat.MatieresVisibles());
  LabelMessage->setVisible(Etat.MessageVisible());
  LabelMessage->SetCaption(prTexte(Etat.CleMessage()));
  PanelPlages->setVisible(Etat.PlagesVisibles());
  // front() needs at least one teacher, so this call depends on the model showing the places only
  // when one is selected.
  if (Etat.PlagesVisibles()) PanelPlages->Charger(Professeurs.front(), consultation);
  // Placed again even though the size is unchanged, because the width of the left part depends on
  // whether the subjects are visible.
  Disposer();
  ListeMatieres->update();
}

// In a panel of 800 by 400 with the subjects visible, the left part is 220 wide, the list is 210
// by 335 and the right part is 580 wide. With them hidden, the right part takes all 800. The
// message and the places share one rectangle, and their visibility decides which is seen. The max
// calls keep a small panel from giving negative sizes there.
void TFicheRemplacement::Disposer() {
  const int l = PanelRemplacement->width(), h = PanelRemplacement->height();
  const int gauche = Etat.MatieresVisibles() ? 220 : 0;
  PanelMatieres->setGeometry(0, 0, gauche, h);
  BtnToutesLesMatieres->setGeometry(5, 5, gauche - 10, 22);
  BtnMatieresEnseignees->setGeometry(5, 32, gauche - 10, 22);
  ListeMatieres->setGeometry(5, 60, gauche - 10, std::max(0, h - 65));
  LabelMessage->setGeometry(gauche, 0, std::max(0, l - gauche), h);
  PanelPlages->setGeometry(gauche, 0, std::max(0, l - gauche), h);
}

void TFicheRemplacement::Appliquer(bool toutes) {
  // In consultation nothing is written, whatever slipped through.
  if (DialogueEnConsultation(Base) || Professeurs.empty()) return;
  TRelationsRemplacantBase relations(Base);
  bool modifies = false;
  const bool fait = toutes ? AjouterToutesMatieresRemplacement(Base, relations, Professeurs, modifies)
                           : AjouterMatieresEnseignees(Base, relations, Professeurs, modifies);
  // The other displays are refreshed only when the operation succeeded. This one is read again in
  // either case, so it shows what the base now holds.
  if (fait && ContexteKit() != nullptr) ActualiserAffichages(true);
  Actualiser(0);
}

// The base is asked for each time a window is made, not at registration, so the class can be
// registered before a base is open. While there is none, the factory gives a null widget.
void InstallerFicheRemplacement(std::function<TNetBase*()> base) {
  if (!base)
    base = BasePrincipaleProgramme;
  EnregistrerClasseFiche(ClasseFicheRemplacement, [base = std::move(base)]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    return b != nullptr ? new TFicheRemplacement(b) : nullptr;
  });
}

void RetirerFicheRemplacement() { RetirerClasseFiche(ClasseFicheRemplacement); }

}  // namespace brevanor
