/*
 * Paints the kept rows of an alignment assignment as a three-column table and lets the teachers of
 * a subject be picked from a list. The dialog keeps no copy of the rows: painting, hit tests and
 * measuring read them again from the assignment it was given. They also share one row height,
 * which Disposer computes, so Disposer has to run again after a change of teachers and before the
 * next paint. The second half builds the teacher list itself on the selection dialog, and replaces
 * the caller's set once that dialog is validated.
 */
#include "forecast/servicedisplays/FicheAffectationProfesseur.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <set>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

// The strip under the rows that holds the buttons. Disposer puts them 32 pixels above the bottom
// and 25 high, which leaves 8 pixels above them and 7 below.
constexpr int fapBas = 40;

QString fapTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// The assignment is held by reference, so it must outlive the dialog. The two buttons are children
// of the dialog and Qt deletes them with it.
TFicheAffectationProfesseur::TFicheAffectationProfesseur(TDialogueAlignement& affectation, QWidget* parent)
    : QDialog(parent), BtnValider(new TBVbsSkinButton(this)), BtnAnnuler(new TBVbsSkinButton(this)), Affectation(affectation) {
  setObjectName("FicheAffectationProfesseur");
  setWindowTitle(fapTexte("FicAffectationProfesseurProfesseurs"));
  setModal(true);
  BtnValider->SetCaption(fapTexte("FicAffectationProfesseurValider"));
  BtnAnnuler->SetCaption(fapTexte("FicAffectationProfesseurAnnuler"));
  // The buttons only end the dialog with its result; applying or dropping the assignment is left
  // to the caller, according to that result.
  BtnValider->OnClick = [this](QWidget*) { accept(); };
  BtnAnnuler->OnClick = [this](QWidget*) { reject(); };
  Disposer();
}

// The first kept row of the subject speaks for its whole group. No teacher gives the translated
// "not designated" text, while a subject without a kept row gives an empty string.
QString TFicheAffectationProfesseur::TexteProfesseurs(std::uint32_t matiere) const {
  for (const TDialogueAlignement::TLigne* l : Affectation.LignesGardees())
    if (l->Matiere == matiere) {
      // Of the texts of a row, 3 is the teachers; paintEvent takes 0 for the subject and 1 for the
      // class.
      const std::string t = Affectation.TextesLigne(*l)[3];
      return QString::fromStdString(t.empty() ? TraduireOuCle("WinProfesseur/NomProfNonDesigné") : t);
    }
  return {};
}

void TFicheAffectationProfesseur::Disposer() {
  // The row height: each group's teachers word-wrapped in their column, shared among its rows.
  Hauteur = 19;
  const QFontMetrics fm(font());
  for (const TDialogueAlignement::TLigne* l : Affectation.LignesGardees()) {
    // One measure per group is enough, taken on its first row. The division below needs
    // TailleGroupe to be at least 1.
    if (l->RangGroupe != 1) continue;
    // The 4 pixels taken from the width and added to the height are the 2-pixel inset that
    // paintEvent leaves on each side of this text; the two must change together.
    const int h = fm.boundingRect(QRect(0, 0, LargeurProfesseurs - 4, 10000), Qt::TextWordWrap,
                                  TexteProfesseurs(l->Matiere)).height() + 4;
    // Rounded up, so that the group's rows together are never lower than the text: 50 pixels over
    // 2 rows give 25 each, and over 3 rows give 17, which leaves the minimum of 19.
    Hauteur = std::max(Hauteur, (h + l->TailleGroupe - 1) / l->TailleGroupe);
  }
  const int lignes = static_cast<int>(Affectation.LignesGardees().size());
  // Three rows of 19 give a dialog 440 wide and 19 + 57 + 40 = 116 high.
  resize(LargeurMatiere + LargeurClasse + LargeurProfesseurs, HauteurEntete + Hauteur * lignes + fapBas);
  const int y = height() - 32;
  BtnAnnuler->setGeometry(width() - 4 - 80, y, 80, 25);
  BtnValider->setGeometry(width() - 4 - 80 - 4 - 80, y, 80, 25);
}

// Any row of a group leads to the same rectangle, because RangGroupe counts from 1 within the
// group: row 4 with rank 2 starts at row 3. A row out of range gives a null rectangle, which
// contains no point.
QRect TFicheAffectationProfesseur::RectangleProfesseurs(std::size_t ligne) const {
  const std::vector<const TDialogueAlignement::TLigne*> lignes = Affectation.LignesGardees();
  if (ligne >= lignes.size()) return {};
  const int premiere = static_cast<int>(ligne) - (lignes[ligne]->RangGroupe - 1);
  return {LargeurMatiere + LargeurClasse, HauteurEntete + Hauteur * premiere, LargeurProfesseurs,
          Hauteur * lignes[ligne]->TailleGroupe};
}

void TFicheAffectationProfesseur::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  p.setPen(Qt::black);
  const int largeurs[3] = {LargeurMatiere, LargeurClasse, LargeurProfesseurs};
  const char* titres[3] = {"FicAffectationProfesseurMatiere", "FicAffectationProfesseurClasse",
                           "FicAffectationProfesseurProfesseurs"};
  // The step adds the width of the column just drawn and only then moves c on, so the titles start
  // at 0, 160 and 240.
  for (int c = 0, x = 0; c < 3; x += largeurs[c++])
    p.drawText(QRect(x, 0, largeurs[c], HauteurEntete), Qt::AlignCenter, fapTexte(titres[c]));
  p.setFont(font());
  const QColor bouton = palette().button().color();
  const std::vector<const TDialogueAlignement::TLigne*> lignes = Affectation.LignesGardees();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const TDialogueAlignement::TLigne& l = *lignes[i];
    const std::vector<std::string> textes = Affectation.TextesLigne(l);
    const int haut = HauteurEntete + Hauteur * static_cast<int>(i);
    const QRect classe(LargeurMatiere, haut, LargeurClasse, Hauteur);
    const bool choisie = Choisies.count(i) != 0;
    p.fillRect(classe, choisie ? QColor(Qt::darkBlue) : bouton);
    p.setPen(choisie ? Qt::white : Qt::black);
    p.drawText(classe.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(textes[1]));
    p.setPen(Qt::gray);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, hence the -1 that keeps it inside its cell.
    p.drawRect(classe.adjusted(0, 0, -1, -1));
    // The other rows of the group stop here; drawing on would paint over the merged subject and
    // teachers cells.
    if (l.RangGroupe != 1) continue;
    // The subject and the teachers, once over the group.
    const QRect matiere(0, haut, LargeurMatiere, Hauteur * l.TailleGroupe);
    p.fillRect(matiere, bouton);
    p.setPen(Qt::black);
    p.drawText(matiere.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(textes[0]));
    const QRect profs = RectangleProfesseurs(i);
    p.fillRect(profs, Qt::white);
    p.drawText(profs.adjusted(2, 2, -2, -2), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               TexteProfesseurs(l.Matiere));
    p.setPen(Qt::gray);
    p.drawRect(matiere.adjusted(0, 0, -1, -1));
    p.drawRect(profs.adjusted(0, 0, -1, -1));
  }
}

// Qt sends a plain press before the double click, so mousePressEvent has already selected the
// single row; that selection is replaced here by the whole group.
void TFicheAffectationProfesseur::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  const std::vector<const TDialogueAlignement::TLigne*> lignes = Affectation.LignesGardees();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (!RectangleProfesseurs(i).contains(pt)) continue;
    // The group's rows selected, its teachers chosen.
    Choisies.clear();
    // Back to the first row of the group, from which TailleGroupe consecutive rows are selected.
    const std::size_t premiere = i - static_cast<std::size_t>(lignes[i]->RangGroupe - 1);
    for (std::size_t k = 0; k < static_cast<std::size_t>(lignes[i]->TailleGroupe); ++k) Choisies.insert(premiere + k);
    // Painted at once and not merely scheduled, so that the selected group shows before the
    // teacher list opens.
    repaint();
    (void)Affectation.ChoisirProfesseursDe(lignes[i]->Matiere, ChoisirProfesseurs);
    // The new names may wrap over more or fewer lines, so the row height and the dialog's size are
    // computed again before painting. The row pointers read above are not used after the change.
    Disposer();
    update();
    return;
  }
}

// The height alone decides, so a click in any column selects the row. A click on the header or
// below the last row leaves nothing selected.
void TFicheAffectationProfesseur::mousePressEvent(QMouseEvent* e) {
  const int y = e->position().toPoint().y();
  const int n = static_cast<int>(Affectation.LignesGardees().size());
  Choisies.clear();
  // The header is tested first because integer division truncates towards zero: y = 10 would give
  // -9 / 19 = 0 and select the first row. With rows of 19, y = 60 gives row 2.
  if (y >= HauteurEntete && Hauteur > 0 && (y - HauteurEntete) / Hauteur < n)
    Choisies.insert(static_cast<std::size_t>((y - HauteurEntete) / Hauteur));
  update();
}

bool ChoisirProfesseursAffectation(TNetBase* base, std::vector<std::uint32_t>& professeurs, const char* titre,
                                   const char* annuler, const std::function<void(TFicheSelection&)>& pendant) {
  if (base == nullptr) return false;
  // The session and the source are declared before the dialog, so they are destroyed after it; the
  // dialog is created on both.
  TSessionSelection session;
  TSourceSelectionBase source(base);
  std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
  f->hide();
  f->Preparer(SelectionProfesseurs, 0, true, false, false);
  f->SetCaption(fapTexte(titre));
  f->BoutonAnnuler->SetCaption(fapTexte(annuler));
  // The number the source gives its "no teacher" row. It and 0 are treated alike throughout.
  const std::uint32_t vide = source.Vide(0);
  // Turns a part of a day into a duration text, rounded to the nearest minute: 0.125 gives 180
  // minutes. Zero, a negative value or a base without context leaves the cell empty.
  const auto minutes = [base](double jours) {
    std::string texte;
    if (base->Contexte() != nullptr && jours > 0)
      TOutilDuree::FormaterMinutes(*base->Contexte(), static_cast<std::int32_t>(jours * 24 * 60 + 0.5), texte);
    return texte;
  };
  const auto nom = [base, vide](std::uint8_t, std::uint32_t p) {
    if (p == 0 || p == vide) return TraduireOuCle("WinProfesseur/NomProfNonDesigné");
    const std::string prenom = TAccesProfesseurs::GetPrenom(base, p);
    return TAccesProfesseurs::GetNom(base, p) + (prenom.empty() ? "" : " " + prenom);
  };
  // The green tick in a check area of 20 pixels for the teachers of the set (the "no teacher"
  // row's for an empty set), then the name; the "no teacher" row in bold.
  const std::set<std::uint32_t> dansLeSet(professeurs.begin(), professeurs.end());
  // The set is captured as a copy made on opening, so the ticks go on showing the initial teachers
  // while the selection changes.
  const auto peindreNom = [nom, vide, dansLeSet](QPainter& p, const TRect& r, std::uint8_t g, std::uint32_t n) {
    const bool aucun = n == 0 || n == vide;
    if (aucun ? dansLeSet.empty() : dansLeSet.contains(n)) {
      const QImage coche = ImageParNom("CocheVerte");
      p.drawImage(QPoint(r.Left + (LargeurCocheAffectation - coche.width()) / 2,
                         r.Top + (r.Hauteur() - coche.height()) / 2),
                  coche);
    }
    QFont police = p.font();
    police.setBold(aucun);
    p.setFont(police);
    // The name starts after the tick's area even without a tick, so that the names stay aligned.
    const TRect texte{r.Left + LargeurCocheAffectation, r.Top, r.Right, r.Bottom};
    DessinerTexteCelluleSansFond(p, texte, 2, 0, QString::fromStdString(nom(g, n)),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  f->RemplacerColonnes({
      {"FicAffectationProfesseurNom", 200, nom, peindreNom},
      {"FicAffectationProfesseurOccupation", 50,
       [base, vide, minutes](std::uint8_t, std::uint32_t p) {
         return p == 0 || p == vide ? std::string() : minutes(TAccesProfesseurs::GetOccupationPonderee(base, p));
       },
       {}},
      {"FicAffectationProfesseurQuotite", 50,
       [base, vide, minutes](std::uint8_t, std::uint32_t p) {
         TypeProfesseur a;
         // The article is read only for a real teacher, and a failed read leaves the cell empty.
         return p == 0 || p == vide || !TAccesProfesseurs::LireArticle(base, p, a) ? std::string() : minutes(a.QuotiteService);
       },
       {}},
  });
  f->ListeSelection->SetZoKOptions(TZoKOptions(AvecMultiSelec | AvecModification));
  for (const std::uint32_t p : professeurs) f->Preselection.emplace_back(0, p);
  if (professeurs.empty()) f->Preselection.emplace_back(0, vide);
  // Beside a rectangle 110 by 300 at a third of the screen's width and two thirds of its height.
  const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                    : QRect(0, 0, 1024, 768);
  const int x = ecran.width() / 3, y = ecran.height() * 2 / 3;
  if (pendant) {
    TFicheSelection* dialogue = f.get();
    // A zero delay runs the call once the dialog's event loop turns, that is while Executer is
    // waiting. The dialog given as context drops the call if it is destroyed first.
    QTimer::singleShot(0, dialogue, [dialogue, pendant] { pendant(*dialogue); });
  }
  // Any result but 1 leaves the caller's set untouched.
  if (f->Executer({x, y, x + 110, y + 300}, f->NombreLignesListe(), {}, {}, false, 0) != 1 || f->ListeSelection == nullptr)
    return false;
  std::vector<std::uint32_t> choisis;
  // The selected rows are numbered from 1, and the list gives them as line numbers to be looked up
  // in the session.
  for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i) {
    const std::uint32_t ligne = f->ListeSelection->LigneSelectionnee(i);
    if (!session.Liste.AllerALigne(ligne) || session.Liste.Courante() == nullptr) continue;
    const std::uint32_t p = session.Liste.Courante()->Numero;
    // The "no teacher" row and repeated numbers are left out, so choosing that row alone yields an
    // empty set, still with the answer true.
    if (p != 0 && p != vide && std::find(choisis.begin(), choisis.end(), p) == choisis.end()) choisis.push_back(p);
  }
  professeurs = std::move(choisis);
  return true;
}

}  // namespace brevanor
