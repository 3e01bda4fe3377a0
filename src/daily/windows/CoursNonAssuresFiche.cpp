// The courses-not-held display.
#include "daily/windows/CoursNonAssuresFiche.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <stdexcept>

#include "app/application/DroitsConsultation.h"
#include "core/objects/Traduction.h"
#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/DetailCoursNonAssuresCadre.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/windows/PatienceTravaux.h"

namespace brevanor {

namespace {

// Registration and removal both go through this one constant, so they name the same class.
constexpr const char* fcnClasse = "TFicheCoursNonAssures";
constexpr TChaineDeRessource RS_FcnProfesseurs{"FicheZOK_CoursNonAssures_RS_Professeurs", "Professeurs"};
constexpr TChaineDeRessource RS_FcnSelectionPersonnalisee{"FicheZOK_CoursNonAssures_RS_SelectionPersonnalisee",
                                                          "Sélection personnalisée"};
constexpr TChaineDeRessource RS_FcnIssues{"FicheZOK_CoursNonAssures_RS_Issues", "A donné lieu à ..."};
constexpr TChaineDeRessource RS_FcnAucun{"FicheZOK_CoursNonAssures_RS_AucunCoursneCorrespond",
                                         "Il n'existe aucun cours non assuré correspondant à vos critères"};
// The index in this table is the issue kind: it numbers the entry in CasesIssues and the bit in
// GenresIssues. Inserting or moving an entry would shift the meaning of saved masks, and a twelfth
// entry would need the loops over 11, the array in the header and the 2047 mask in Entrer to
// follow.
constexpr TChaineDeRessource RS_FcnCases[11] = {
    {"FicheZOK_CoursNonAssures_RS_Annulation", "Une annulation"},
    {"FicheZOK_CoursNonAssures_RS_Remplacement", "Un remplacement"},
    {"FicheZOK_CoursNonAssures_RS_Horaire", "Un changement d'horaire"},
    {"FicheZOK_CoursNonAssures_RS_Duree", "Un changement de durée"},
    {"FicheZOK_CoursNonAssures_RS_Matiere", "Un changement de matière"},
    {"FicheZOK_CoursNonAssures_RS_Classe", "Un changement de classe"},
    {"FicheZOK_CoursNonAssures_RS_Salle", "Un changement de salle"},
    {"FicheZOK_CoursNonAssures_RS_Permanence", "Une permanence"},
    {"FicheZOK_CoursNonAssures_RS_Maintenu", "Un cours maintenu"},
    {"FicheZOK_CoursNonAssures_RS_Professeur", "Un changement de professeur"},
    {"FicheZOK_CoursNonAssures_RS_AutreModification", "Une autre modification"},
};
// The order of the boxes in the filter panel, in pairs.
constexpr std::uint8_t fcnOrdreCases[11] = {0, 7, 1, 9, 5, 2, 3, 4, 6, 8, 10};

// These numbers are more than labels: paintEvent indexes its title keys with them,
// BulleCoursNonAssure receives them, and Cliquer is given one by the view. Their order has to
// match the title table.
enum : std::uint8_t { CN_Professeur = 0, CN_Matiere, CN_Classe, CN_Salle, CN_Duree, CN_DureePonderee, CN_Date,
                      CN_Motif, CN_Statut, CN_Remplacant };

QString fcnCle(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

// Status 4 and whatever lies above it share the default image, so a new status is drawn as
// "AbsClasse" until it gets its own case.
const char* fcnImageStatut(std::uint8_t statut) {
  switch (statut) {
    case 0: return "AbsAnnulation";
    case 1: return "AbsProfMotifAdministratif";
    case 2: return "AbsProfMotifPersonnel";
    case 3: return "AbsProfAccompagnement";
    default: return "AbsClasse";
  }
}

}  // namespace

// ---- The tree

TVueCoursNonAssures::TVueCoursNonAssures(TFicheCoursNonAssures& fiche, QWidget* parent)
    : QWidget(parent), Fiche(fiche) {}

// The left edge is the sum of the widths before the column, so painting, hints and clicks agree as
// long as they all ask here. In teacher mode, column 2 of row 3 starts at x = 120 + 90 = 210 and y
// = 3 * 19 = 57. A column past the last gives a zero width at the right edge; a negative one must
// not be passed.
QRect TVueCoursNonAssures::RectangleCellule(int ligne, int colonne) const {
  int x = 0;
  const auto& colonnes = Fiche.Colonnes();
  for (int k = 0; k < colonne && k < static_cast<int>(colonnes.size()); ++k)
    x += Fiche.LargeurColonne(colonnes[static_cast<std::size_t>(k)]);
  const int largeur =
      colonne < static_cast<int>(colonnes.size()) ? Fiche.LargeurColonne(colonnes[static_cast<std::size_t>(colonne)]) : 0;
  return {x, ligne * HauteurLigne, largeur, HauteurLigne};
}

// One row is added for the headers, so ten shown rows need 11 * 19 = 209 pixels. Disposer gives
// the view exactly this height, and an empty list still asks for 19.
QSize TVueCoursNonAssures::sizeHint() const {
  int largeur = 0;
  for (const std::uint8_t c : Fiche.Colonnes()) largeur += Fiche.LargeurColonne(c);
  return {largeur, (static_cast<int>(Fiche.Infos().NombreLignesVisibles()) + 1) * HauteurLigne};
}

// Headers are drawn first, then each shown row cell by cell. Nothing is kept between two
// paintings: the text, colours and columns are read again from the model, so a change shows up
// after a mere update().
void TVueCoursNonAssures::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const TColor couleurs[] = {jeu.Light, jeu.Legere, jeu.Claire, jeu.Moyen1, jeu.Moyen2, jeu.Foncee, jeu.Sombre};
  TInfosAffichageCoursNonAssures& infos = Fiche.Infos();
  const auto& colonnes = Fiche.Colonnes();
  const int n = static_cast<int>(colonnes.size());
  QFont normale = font(), grasse = font();
  grasse.setBold(true);
  p.setFont(grasse);
  for (int k = 0; k < n; ++k) {
    const std::uint8_t c = colonnes[static_cast<std::size_t>(k)];
    const QRect r = RectangleCellule(0, k);
    p.fillRect(r, VersQColor(jeu.Legere));
    p.setPen(Qt::gray);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    QString titre;
    // The first column is the tree itself, so its title follows the mode and not the column
    // number: teachers in mode 0, classes otherwise.
    if (k == 0)
      titre = infos.Mode == 0 ? QString::fromStdString(TexteRessource(RS_FcnProfesseurs)) : fcnCle("FicAssurTitreColClasse");
    else if (c == CN_Professeur)
      titre = QString::fromStdString(TexteRessource(RS_FcnProfesseurs));
    else if (c == CN_Remplacant)
      titre = QString::fromStdString(TexteRessource(RS_FcnIssues));
    else {
      // Indexed by column number. Professeur (0) and Remplacant (9) are taken by the branches
      // above, which is why the first key is empty and the table stops at 8.
      static constexpr const char* cles[] = {"",       "FicAssurTitreColMatiere", "FicAssurTitreColClasse",
                                             "FicAssurTitreColSalle", "FicAssurTitreColDuree", "FicAssurTitreColD_Pond",
                                             "FicAssurTitreColDate", "FicAssurTitreColMotif", "FicAssurTitreColStatut"};
      titre = fcnCle(cles[c]);
    }
    p.drawText(r, Qt::AlignCenter, titre);
  }
  const std::uint32_t visibles = infos.NombreLignesVisibles();
  for (std::uint32_t rang = 1; rang <= visibles; ++rang) {
    TypeAffichageCoursNonAssure l;
    // A row the model can't give is skipped and stays white, while the following rows keep their
    // places because the position comes from rang.
    if (!infos.LireLigneAffichee(rang, l)) continue;
    // BulleMontree repeats this rule to measure the text, so a change to the bold levels has to be
    // made in both.
    p.setFont(l.Niveau <= 2 ? grasse : normale);
    for (int k = 0; k < n; ++k) {
      const std::uint8_t c = colonnes[static_cast<std::size_t>(k)];
      // Shading group of the cell: 2 for the tree column, 3 for the subject and for whatever
      // stands third (classes in teacher mode, teachers in class mode), 4 for the rest.
      const int classe = k == 0 ? 2 : (c == CN_Matiere || k == 2) ? 3 : 4;
      TColor fond = couleurs[1], texte = 0;
      // Levels 0 and 1 have one colour across the whole row; deeper rows vary with the group. At
      // level 2 the tree column takes couleurs[1] with text in couleurs[3], the other cells
      // couleurs[2] with black text. At level 3 the background is uniform and groups 2 and 3 have
      // the coloured text.
      switch (l.Niveau) {
        case 0: fond = couleurs[5]; texte = 0xFFFFFF; break;
        case 1: fond = couleurs[4]; break;
        case 2: fond = classe >= 3 ? couleurs[2] : couleurs[1]; texte = classe > 2 ? 0 : couleurs[3]; break;
        default: fond = couleurs[1]; texte = classe > 3 ? 0 : couleurs[3];
      }
      const QRect r = RectangleCellule(static_cast<int>(rang), k);
      p.fillRect(r, VersQColor(fond));
      p.setPen(VersQColor(texte));
      // Three pixels of margin on each side: these are the 6 that BulleMontree takes off the cell
      // width.
      const QRect t = r.adjusted(3, 0, -3, 0);
      QString contenu;
      if (k == 0) {
        contenu = QString::fromStdString(TexteArborescenceCoursNonAssure(l));
      } else {
        switch (c) {
          case CN_Matiere: contenu = QString::fromStdString(l.Matiere); break;
          // Both show Ressources, because only one of the two gets here: the other is the first
          // column, whose text comes from the tree.
          case CN_Professeur:
          case CN_Classe: contenu = QString::fromStdString(l.Ressources); break;
          case CN_Salle: contenu = QString::fromStdString(l.Salles); break;
          case CN_Duree: contenu = QString::fromStdString(TexteDureeCoursNonAssure(infos.Base(), l.Duree)); break;
          case CN_DureePonderee:
            contenu = QString::fromStdString(TexteDureeCoursNonAssure(infos.Base(), l.DureePonderee));
            break;
          case CN_Date:
            // Only a level 3 row is a dated occurrence; the grouping rows leave the date blank.
            if (l.Niveau == 3) contenu = QString::fromStdString(TexteDateCoursNonAssure(infos.Base(), l));
            break;
          // Several reasons can share the cell, so it is drawn here piece by piece: a coloured
          // square, its label, then the next reason to the right.
          case CN_Motif: {
            int x = r.left() + 2;
            for (const std::int32_t m : MotifsDistinctsCoursNonAssure(l)) {
              if (x > r.right()) break;
              const int cote = r.height() - 4;
              // A negative reason without a colour gets no square and its label starts at once. A
              // reason from 0 up gets its square even when the colour is 0. In a 19 pixel row the
              // square is 15 wide and moves x on by 17.
              if (CouleurMotifCoursNonAssure(infos.Base(), l, m) != 0 || m >= 0) {
                p.fillRect(QRect(x, r.top() + 2, cote, cote),
                           VersQColor(static_cast<TColor>(CouleurMotifCoursNonAssure(infos.Base(), l, m))));
                x += cote + 2;
              }
              const QString libelle = QString::fromStdString(LibelleMotifCoursNonAssure(infos.Base(), l, m));
              p.drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft, libelle);
              x += p.fontMetrics().horizontalAdvance(libelle) + 5;
            }
            // Goes on to the next column, skipping the common drawText below, since the cell is
            // already drawn.
            continue;
          }
          case CN_Statut: {
            const auto statuts = StatutsDistinctsCoursNonAssure(infos.Base(), l);
            int x = r.left() + 2;
            for (const std::uint8_t s : statuts) {
              const QImage i = ChargerImageRessource(TClasseGraphique::Png, fcnImageStatut(s));
              // A lone image is centred in the cell; several are laid from the left with 4 pixels
              // between them, until x passes the right edge.
              const int gauche = statuts.size() == 1 ? r.left() + (r.width() - i.width()) / 2 : x;
              p.drawImage(QPoint(gauche, r.top() + 1), i);
              x += i.width() + 4;
              if (x > r.right()) break;
            }
            continue;
          }
          case CN_Remplacant:
            // One substitute is described in full, several are summed up as "+++" and none leaves
            // the cell blank. In the first two cases a click can open the detail lines.
            if (l.Substituts.Nombre() == 1) contenu = QString::fromStdString(TexteIssuesCoursNonAssure(l));
            else if (l.Substituts.Nombre() > 1) contenu = QStringLiteral("+++");
            break;
          default: break;
        }
      }
      const bool droite = c == CN_Duree || c == CN_DureePonderee;
      p.drawText(t, Qt::AlignVCenter | (droite ? Qt::AlignRight : Qt::AlignLeft), contenu);
    }
  }
}

// The bounds are tested before the row is read, and ligne < 1 comes before the cast to unsigned,
// so a header or negative row never reaches the model as a huge rank.
QString TVueCoursNonAssures::Bulle(int ligne, int colonne) const {
  const auto& colonnes = Fiche.Colonnes();
  TypeAffichageCoursNonAssure l;
  if (colonne < 0 || colonne >= static_cast<int>(colonnes.size()) || ligne < 1 ||
      !Fiche.Infos().LireLigneAffichee(static_cast<std::uint32_t>(ligne), l))
    return {};
  const std::uint8_t c = colonnes[static_cast<std::size_t>(colonne)];
  // Nothing of the reasons for a reader who may not see them.
  if ((c == CN_Motif || c == CN_Statut) && !Fiche.AvecMotifsEtStatuts) return {};
  return QString::fromStdString(BulleCoursNonAssure(Fiche.Infos().Base(), l, Fiche.Infos().Mode, c));
}

// The text is measured in the font paintEvent uses for that row and compared with the width left
// inside the margins. A subject cell is 90 wide, so its hint appears once the text is wider than
// 84. The reason column counts 20 more, because squares share the cell with the labels.
bool TVueCoursNonAssures::BulleMontree(int ligne, int colonne) const {
  const QString texte = Bulle(ligne, colonne);
  if (texte.isEmpty()) return false;
  QFont police = font();
  TypeAffichageCoursNonAssure l;
  if (Fiche.Infos().LireLigneAffichee(static_cast<std::uint32_t>(ligne), l)) police.setBold(l.Niveau <= 2);
  // No bounds check is needed here: a text that isn't empty means Bulle has already accepted the
  // row and the column.
  const std::uint8_t c = Fiche.Colonnes()[static_cast<std::size_t>(colonne)];
  const int largeur = QFontMetrics(police).horizontalAdvance(texte) + (c == CN_Motif ? 20 : 0);
  return largeur > RectangleCellule(ligne, colonne).width() - 6;
}

bool TVueCoursNonAssures::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  auto* aide = static_cast<QHelpEvent*>(e);
  const int ligne = aide->pos().y() / HauteurLigne;
  // Stays at -1 when the pointer is to the right of the last column, and the hint is then hidden.
  // Over the headers a column is found, but Bulle gives an empty text for row 0, with the same
  // result.
  int colonne = -1;
  for (int k = 0; k < static_cast<int>(Fiche.Colonnes().size()); ++k)
    if (RectangleCellule(ligne, k).contains(aide->pos())) colonne = k;
  if (colonne >= 0 && BulleMontree(ligne, colonne))
    QToolTip::showText(aide->globalPos(), Bulle(ligne, colonne), this);
  else
    QToolTip::hideText();
  // Returning true tells Qt that the tooltip request is dealt with, including when no hint is
  // shown.
  return true;
}

// Reached without a pressed button only because the window turns mouse tracking on for this view.
void TVueCoursNonAssures::mouseMoveEvent(QMouseEvent* e) {
  // With the detail dialog in use, the hand over a "Remplacant" cell that opens it.
  const QPoint pt = e->position().toPoint();
  const int ligne = pt.y() / HauteurLigne;
  bool main = false;
  TypeAffichageCoursNonAssure l;
  // These are the conditions under which Cliquer opens the detail dialog. The two tests must
  // change together, or the hand would promise a dialog that the click doesn't open. An unset
  // FicheCoursSurSelection counts as the card being off.
  if (!(Fiche.FicheCoursSurSelection && Fiche.FicheCoursSurSelection()) && ligne >= 1 &&
      Fiche.Infos().LireLigneAffichee(static_cast<std::uint32_t>(ligne), l) && l.Substituts.Nombre() > 0)
    for (int k = 0; k < static_cast<int>(Fiche.Colonnes().size()); ++k)
      if (Fiche.Colonnes()[static_cast<std::size_t>(k)] == CN_Remplacant && RectangleCellule(ligne, k).contains(pt))
        main = true;
  setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TVueCoursNonAssures::leaveEvent(QEvent*) { setCursor(Qt::ArrowCursor); }

void TVueCoursNonAssures::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  const int ligne = pt.y() / HauteurLigne;
  // A press on the headers or below the last row does nothing, so Cliquer receives a rank between
  // 1 and the number of shown rows.
  if (ligne < 1 || ligne > static_cast<int>(Fiche.Infos().NombreLignesVisibles())) return;
  const auto& colonnes = Fiche.Colonnes();
  // A press to the right of the last column keeps 0, which is not the substitutes column, so the
  // click acts on the row as a plain one.
  std::uint8_t colonne = 0;
  for (int k = 0; k < static_cast<int>(colonnes.size()); ++k)
    if (RectangleCellule(ligne, k).contains(pt)) colonne = colonnes[static_cast<std::size_t>(k)];
  Fiche.Cliquer(static_cast<std::uint32_t>(ligne), colonne);
}

// ---- The window

TFicheCoursNonAssures::TFicheCoursNonAssures(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), Base(base), InfosListe(std::make_unique<TInfosAffichageCoursNonAssures>(base)) {
  // A long computation runs under the kit's waiting window (directly without the program's).
  InfosListe->ExecuterAvecPatience = [](const char* cle, const std::function<void()>& calcul) {
    ExecuterAvecPatienceDonnee(QString::fromStdString(TraduireOuCle(cle)), calcul);
  };
  // Asked again at each Entrer, so the same window can serve the teacher and the class displays.
  // Like the other function members set here, it is public and can be replaced.
  ModeCourant = []() -> std::uint8_t {
    const std::uint8_t genre = GenreRessourceDAffichage(GenreAffichageCourant());
    return genre == GA_AbsClasse || genre == GA_AbsPartie ? 1 : 0;
  };
  FicheCoursSurSelection = []() { return FicheCoursSurListeAbsenceProgramme(); };
  MontrerDetail = [](QDialog& d) { d.exec(); };
  MontrerFicheCours = [base](std::uint32_t cours, std::int32_t semaine) { MontrerFicheCoursListe(base, cours, semaine); };
  // Built on a reference to the list's model. Being declared after InfosListe in the class, it is
  // destroyed before it.
  Impression = std::make_unique<TCoursNonAssuresPourImpression>(*InfosListe);
  const IApplicationKit* app = EtatAffichages().Application;
  const bool consultation = app != nullptr && app->ModeConsultation();
  // Outside consultation the columns are shown. In consultation they need the reason right, and
  // without a base or its context they stay hidden.
  AvecMotifsEtStatuts = !consultation || (base != nullptr && base->Contexte() != nullptr &&
                                          DroitsConsultationSession(*base->Contexte(), base->GetNumero()).MotifAbsence);
  if (consultation) {
    const DroitsConsultation d = base != nullptr && base->Contexte() != nullptr
                                     ? DroitsConsultationSession(*base->Contexte(), base->GetNumero())
                                     : DroitsConsultation{};
    // The three rights are needed together; lacking one of them limits the list to class absences,
    // which Entrer enforces.
    VoirToutesAbsences = d.AutoriserAbsences != 0 && d.MotifAbsence != 0 && d.AbsencesParProf != 0;
  }
  Personnaliser = [](const std::vector<std::string>& noms, const std::vector<std::string>& choisis) {
    // Declared before the window that is given its address, so it is destroyed after it.
    TListeChainesSelec liste;
    std::vector<int> initiaux;
    for (std::size_t k = 0; k < noms.size(); ++k) {
      liste.Chaines.push_back(QString::fromStdString(noms[k]));
      // The present choice is matched by name, so two resources with the same name both start
      // ticked.
      if (std::find(choisis.begin(), choisis.end(), noms[k]) != choisis.end()) initiaux.push_back(static_cast<int>(k));
    }
    EnregistrerConstructeurFenetreArrondie(TBVSelecStrings::Classe, [](TBVCustomFormArrondie*) {});
    std::unique_ptr<TBVSelecStrings> s(CreerSelec<TBVSelecStrings>(
        nullptr, QString::fromStdString(TexteRessource(RS_FcnSelectionPersonnalisee)), nullptr, TRect{}));
    (void)s->SetListe(&liste);
    std::vector<int> coches;
    s->ExecuterMultiple(static_cast<int>(noms.size()), initiaux, OSCoches, coches);
    std::vector<std::string> r;
    // Ticked positions are turned back into names. With nothing ticked the result is empty, which
    // ChoisirRessources treats as a cancelled choice.
    for (const int k : coches)
      if (k >= 0 && k < static_cast<int>(noms.size())) r.push_back(noms[static_cast<std::size_t>(k)]);
    return r;
  };
  Panneau = new QWidget(this);
  ChoixDates = new TFrameChoixDates(Panneau);
  ChoixDates->SurChangement = [this](QObject*, double debut, double fin) {
    // The span goes in first, because the resources offered and the rows computed both depend on
    // it.
    InfosListe->SetPeriode(debut, fin);
    RemplirComboRessources();
    // Ranks are positions in the shown list. After a new computation the old rank could point to
    // another row, so the selection is dropped.
    RangSelectionne = 0;
    Recalculer();
  };
  // A full change computes the whole list again and drops the selection. A partial one touches
  // only the selected row, and does nothing when no row is selected.
  Abonnement = std::make_unique<TAbonneListeQuotidienne>(this, [this](bool tout) {
    if (tout) {
      RangSelectionne = 0;
      Recalculer();
    } else if (RangSelectionne != 0) {
      ActualiserSelection(RangSelectionne);
    }
  });
  Vue = new TVueCoursNonAssures(*this, Panneau);
  Vue->setMouseTracking(true);
  ComboStatuts = new TBVbsSkinComboBox(Panneau);
  // Each item carries a number as its data, from which ChoisirStatuts works out the statuses. The
  // choice therefore doesn't depend on the item's position, which can vary with the user's rights.
  for (const auto& [texte, objet] : ElementsComboStatuts(VoirToutesAbsences))
    ComboStatuts->addItem(QString::fromStdString(texte), objet);
  // activated is emitted when the user picks an item, not when code sets the index.
  QObject::connect(ComboStatuts, QOverload<int>::of(&QComboBox::activated), this,
                   [this](int element) { ChoisirStatuts(element); });
  ComboRessources = new TBVbsSkinComboBox(Panneau);
  QObject::connect(ComboRessources, QOverload<int>::of(&QComboBox::activated), this,
                   [this](int element) { ChoisirRessources(element); });
  TexteAucun = new QLabel(QString::fromStdString(TexteRessource(RS_FcnAucun)), Panneau);
  TexteAucun->setAlignment(Qt::AlignCenter);
  for (std::uint8_t g = 0; g < 11; ++g) {
    auto* caseIssue = new QCheckBox(QString::fromStdString(TexteRessource(RS_FcnCases[g])), Panneau);
    // Ticked before the signal is connected, so building the boxes doesn't start eleven
    // computations.
    caseIssue->setChecked(true);
    QObject::connect(caseIssue, &QCheckBox::toggled, this, [this, g](bool pris) { FiltrerIssue(g, pris); });
    CasesIssues[g] = caseIssue;
  }
  // Must stay last: it ends in Disposer, which places the combos, the view, the text and the
  // eleven boxes, and uses their pointers without testing them.
  MontrerPeriode();
}

// The subscription's callback uses this window, so it is cut before the members are destroyed.
TFicheCoursNonAssures::~TFicheCoursNonAssures() { Abonnement->Desabonner(); }

void TFicheCoursNonAssures::SelectionnerToutes() {
  InfosListe->Selection.clear();
  for (const auto& [nom, n] : InfosListe->ListeRessources) InfosListe->Selection.push_back(n);
}

void TFicheCoursNonAssures::RemplirComboRessources() {
  // Read before the list is refilled. An index of -1 (an empty combo, or the reset done by Entrer)
  // counts as "Tous", just like item 0.
  const bool toutes = ComboRessources->currentIndex() <= 0;
  InfosListe->RemplirRessources();
  // "Tous" chosen stays so over a span listing other resources, even after an empty one.
  if (toutes) SelectionnerToutes();
  const int actuel = ComboRessources->currentIndex();
  // Keeps clear(), addItem() and setCurrentIndex() from sending signals while the combo is half
  // filled.
  const QSignalBlocker bloque(ComboRessources);
  ComboRessources->clear();
  for (const std::string& e : ElementsComboRessources(*InfosListe)) ComboRessources->addItem(QString::fromStdString(e));
  // The selection decides the item; the former index, with -1 brought up to 0, is passed along for
  // that decision. The result is capped at the last item, so an empty combo ends at -1, no item.
  ComboRessources->setCurrentIndex(std::min(ElementSelectionComboRessources(*InfosListe, std::max(actuel, 0)),
                                            ComboRessources->count() - 1));
}

void TFicheCoursNonAssures::ChoisirStatuts(int element) {
  const QSignalBlocker bloque(ComboStatuts);
  // Changes nothing after a user's pick, but keeps the combo in step when the method is called
  // from code.
  ComboStatuts->setCurrentIndex(element);
  // Set before the combo is refilled, since the resources listed depend on the statuses.
  InfosListe->SetStatuts(StatutsDObjetComboStatuts(ComboStatuts->itemData(element).toInt()));
  RemplirComboRessources();
  RangSelectionne = 0;
  Recalculer();
}

void TFicheCoursNonAssures::ChoisirRessources(int element) {
  const std::vector<std::string> noms = NomsDElementComboRessources(*InfosListe, element, Personnaliser);
  const QSignalBlocker bloque(ComboRessources);
  // No names means the custom choice was cancelled or left empty. The combo has already moved to
  // the picked item, so it is put back on the one matching the selection still in force, and
  // nothing is computed.
  if (noms.empty()) {
    ComboRessources->setCurrentIndex(ElementSelectionComboRessources(*InfosListe, 0));
    return;
  }
  // Comes before the item is looked up, because the lookup reads the model's selection.
  InfosListe->SelectionnerParNoms(noms);
  ComboRessources->setCurrentIndex(ElementSelectionComboRessources(*InfosListe, element));
  RangSelectionne = 0;
  Recalculer();
}

// The chooser is prepared with the model's span and the span it returns is written back, so both
// show the same dates. The rows aren't computed here; callers that need them do it afterwards.
void TFicheCoursNonAssures::MontrerPeriode() {
  const TPeriodeDates periode = PreparerChoixDatesListe(*ChoixDates, Base, InfosListe->DateDebut, InfosListe->DateFin);
  InfosListe->SetPeriode(periode.Debut, periode.Fin);
  Disposer();
}

// The only source of widths for the header, cells, hints and size. In teacher mode with reasons
// and statuses the nine columns add up to 930 pixels. The default serves the substitutes column.
int TFicheCoursNonAssures::LargeurColonne(std::uint8_t colonne) const {
  switch (colonne) {
    case CN_Professeur:
    case CN_Classe: return 120;
    case CN_Matiere: return 90;
    case CN_Salle: return 60;
    case CN_Duree:
    case CN_DureePonderee: return 50;
    case CN_Date: return 155;
    case CN_Motif: return 140;
    case CN_Statut: return 40;
    default: return 165;
  }
}

// Restores the state saved for the mode, rebuilds columns and buttons, then computes. The mode has
// to be 0 or 1, since it indexes the two saved states. A zero field means nothing is saved yet and
// takes its starting value.
void TFicheCoursNonAssures::Entrer() {
  const std::uint8_t mode = ModeCourant ? ModeCourant() : 0;
  InfosListe->SetMode(mode);
  TEtatMode& e = Etats[mode];
  if (e.Debut == 0) {
    e.Debut = InfosListe->DateDebut;
    e.Fin = InfosListe->DateFin;
  }
  if (e.Statuts == 0) e.Statuts = 14;
  // Without the right to see every absence, only those of the classes.
  if (!VoirToutesAbsences) e.Statuts = 24;
  if (e.Niveau == 0) e.Niveau = 1;
  // 2047 sets bits 0 to 10, one for each of the eleven boxes.
  if (e.Issues == 0) e.Issues = 2047;
  // The filters are only stored here; the rows wait for Actualiser below, when the span, statuses
  // and issues are all in place.
  InfosListe->DateDebut = e.Debut;
  InfosListe->DateFin = e.Fin;
  InfosListe->Statuts = e.Statuts;
  InfosListe->GenresIssues = e.Issues;
  {
    const QSignalBlocker bloque(ComboStatuts);
    ComboStatuts->setCurrentIndex(ElementDeStatuts(e.Statuts, VoirToutesAbsences));
    // With no current item, RemplirComboRessources falls back on "Tous", so each entry starts with
    // every listed resource selected.
    ComboRessources->setCurrentIndex(-1);
  }
  for (std::uint8_t g = 0; g < 11; ++g) {
    // Without the blocker each box that changes would call FiltrerIssue and compute the list
    // again. A mask of 5, bits 0 and 2, ticks "Une annulation" and "Un changement d'horaire".
    const QSignalBlocker bloque(CasesIssues[g]);
    CasesIssues[g]->setChecked((e.Issues & (1u << g)) != 0);
  }
  // The first column carries the tree, so it must be the kind the mode lists. Rooms appear only
  // for classes, weighted durations only for teachers.
  ColonnesListe = mode == 1 ? std::vector<std::uint8_t>{CN_Classe, CN_Matiere, CN_Professeur, CN_Salle, CN_Duree, CN_Date}
                            : std::vector<std::uint8_t>{CN_Professeur, CN_Matiere, CN_Classe, CN_Duree,
                                                        CN_DureePonderee, CN_Date};
  if (AvecMotifsEtStatuts) {
    ColonnesListe.push_back(CN_Statut);
    ColonnesListe.push_back(CN_Motif);
  }
  ColonnesListe.push_back(CN_Remplacant);
  // The number of levels depends on the mode, so the buttons are made afresh; deleting one also
  // takes it off the panel.
  for (QPushButton* b : BoutonsNiveau) delete b;
  BoutonsNiveau.clear();
  // Each level button says what its level shows.
  static constexpr const char* bullesClasses[] = {"FicAssurHintBtnNiv1ClasseEtComposantes", "FicAssurHintBtnNiv1Classe",
                                                  "FicAssurHintBtnNiv2Classe", "FicAssurHintBtnNiv3ProfClasse"};
  static constexpr const char* bullesProfesseurs[] = {"FicAssurHintBtnNiv1Prof", "FicAssurHintBtnNiv2Prof",
                                                      "FicAssurHintBtnNiv3ProfClasse"};
  // Four levels for classes and three for teachers, as many as the hint tables above have entries.
  for (std::uint8_t k = 1; k <= (mode == 1 ? 4 : 3); ++k) {
    auto* b = new QPushButton(QString::number(k), Panneau);
    b->setToolTip(fcnCle(mode == 1 ? bullesClasses[k - 1] : bullesProfesseurs[k - 1]));
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    b->show();
    QObject::connect(b, &QPushButton::clicked, this, [this, k]() { ChoisirNiveau(k); });
    BoutonsNiveau.push_back(b);
  }
  RangSelectionne = 0;
  // Before the computation, because the chooser may settle on another span than the saved one.
  MontrerPeriode();
  Abonnement->Abonner(Base);
  Actualiser(0);
  // Applied once the rows are computed. It changes which of them are shown, hence a second
  // AfficherLignes after the one in Actualiser.
  InfosListe->SetNiveauCourant(e.Niveau);
  AfficherLignes();
}

// The subscription goes first, so no timetable change reaches a display being left. The card is
// then hidden and the filters are saved for the next Entrer.
void TFicheCoursNonAssures::Sortir() {
  Abonnement->Desabonner();
  if (FicheCoursSurSelection && FicheCoursSurSelection() && MontrerFicheCours) MontrerFicheCours(0, 0);
  // The mode comes from the model, not from ModeCourant, which follows the current display and may
  // already answer for another one.
  TEtatMode& e = Etats[InfosListe->Mode == 1 ? 1 : 0];
  e.Debut = InfosListe->DateDebut;
  e.Fin = InfosListe->DateFin;
  e.Statuts = InfosListe->Statuts;
  e.Niveau = InfosListe->NiveauCourant();
  e.Issues = InfosListe->GenresIssues;
}

// The option is ignored: the resources are listed again before the rows, which depend on the
// selection.
void TFicheCoursNonAssures::Actualiser(std::uint8_t) {
  RemplirComboRessources();
  Recalculer();
}

void TFicheCoursNonAssures::Recalculer() {
  InfosListe->Recalculer(false);
  AfficherLignes();
}

// Either the tree or the "no course" text is visible, never both. The layout is redone each time
// because the view's height follows the number of shown rows and the boxes stand below it.
void TFicheCoursNonAssures::AfficherLignes() {
  const bool lignes = InfosListe->NombreLignesVisibles() != 0;
  Vue->setVisible(lignes);
  TexteAucun->setVisible(!lignes);
  Disposer();
  Vue->update();
}

// Everything is placed by hand from the date chooser downwards, so it has to run again after a
// change of rows, buttons or combo contents.
void TFicheCoursNonAssures::Disposer() {
  const int boutons = ChoixDates->y() + ChoixDates->height() + 4;
  ComboStatuts->setGeometry(ChoixDates->x() + ChoixDates->width() + 10, ChoixDates->y(),
                            std::max(ComboStatuts->sizeHint().width(), 120), std::min(ChoixDates->height(), 22));
  int x = 0;
  for (QPushButton* b : BoutonsNiveau) {
    b->setGeometry(x, boutons, 24, 20);
    x += 26;
  }
  // Follows the level buttons, which take 26 pixels each: x is 88 with three of them and 114 with
  // four.
  ComboRessources->setGeometry(x + 10, boutons, std::max(ComboRessources->sizeHint().width(), 140), 20);
  const QSize taille = Vue->sizeHint();
  Vue->setGeometry(0, boutons + 24, std::max(taille.width(), 1), taille.height());
  // The text takes the tree's place. The boxes start at least 40 pixels below that point, because
  // an empty tree asks for only 19 and they would cover the text.
  TexteAucun->setGeometry(0, boutons + 24, std::max(Panneau->width(), taille.width()), 40);
  // The filter boxes in pairs under the list.
  const int haut = boutons + 24 + std::max(taille.height(), 40) + 6;
  int gauche = 10;
  // Each pass places one column of two boxes, as wide as the wider one. The first holds kinds 0
  // and 7, "Une annulation" above "Une permanence"; the eleventh box ends up alone.
  for (int k = 0; k < 11; k += 2) {
    int large = 0;
    for (int j = k; j < std::min(k + 2, 11); ++j) {
      QCheckBox* c = CasesIssues[fcnOrdreCases[j]];
      const QSize s = c->sizeHint();
      c->setGeometry(gauche, haut + (j - k) * 20, s.width(), s.height());
      large = std::max(large, s.width());
    }
    gauche += large + 10;
  }
}

QWidget* TFicheCoursNonAssures::ControlePrincipal() { return Panneau; }

void TFicheCoursNonAssures::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // The width the tree needs; the height stays the host's, which the list beside takes too.
  const QSize vue = Vue->sizeHint() + QSize(0, Vue->y() + 60);
  // expandedTo keeps the larger of the two sizes, so the panel can grow here but not shrink.
  Panneau->resize(vue.expandedTo(Panneau->size()));
  taille.setWidth(vue.width());
}

void TFicheCoursNonAssures::DatesModifiees() {
  const TPlacesAnnuelles places(Base);
  // The span runs from place 0 to the last place of 52 weeks: with 100 steps a week, places 0 to
  // 5199. The cast makes the product a 64-bit one.
  InfosListe->SetPeriode(places.DateDePlaceAnnuelle(0),
                         places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1));
  RangSelectionne = 0;
  MontrerPeriode();
  Recalculer();
}

// The level only changes which computed rows are shown, so nothing is computed again.
void TFicheCoursNonAssures::ChoisirNiveau(std::uint8_t bouton) {
  InfosListe->SetNiveauCourant(bouton);
  AfficherLignes();
}

// A click has one of two outcomes: the detail dialog, which leaves the tree as it is, or the
// folding of the row, after updating the card if that option is on. The rank is remembered in both
// cases, for later timetable changes.
void TFicheCoursNonAssures::Cliquer(std::uint32_t rang, std::uint8_t colonne) {
  RangSelectionne = rang;
  TypeAffichageCoursNonAssure l;
  if (colonne == CN_Remplacant && !(FicheCoursSurSelection && FicheCoursSurSelection()) &&
      InfosListe->LireLigneAffichee(rang, l) && l.Substituts.Nombre() > 0) {
    // The dialog belongs to this block and is destroyed on return, so MontrerDetail must be
    // finished with it when it returns, as exec() is.
    const std::unique_ptr<QDialog> dialogue = CreerDialogueDetailRemplacement(
        Base, rang, SemaineCoursNonAssure(Base, l), l.Substituts.VersTableauDynamique());
    if (MontrerDetail) MontrerDetail(*dialogue);
    return;
  }
  if (FicheCoursSurSelection && FicheCoursSurSelection() && MontrerFicheCours) {
    // Only a dated occurrence has a course and a week to show. Another row sends 0, which hides
    // the card.
    const bool occurrence = InfosListe->LireLigneAffichee(rang, l) && l.Niveau == 3;
    MontrerFicheCours(occurrence ? l.Cours : 0, occurrence ? SemaineCoursNonAssure(Base, l) : 0);
  }
  // The display is refreshed only when the model reports a change.
  if (InfosListe->BasculerLigne(rang)) AfficherLignes();
}

// Each kind owns one bit: unticking kind 3 with everything ticked turns 2047 into 2039. The casts
// bring the result back to 16 bits, since the operators work on wider integers.
void TFicheCoursNonAssures::FiltrerIssue(std::uint8_t genre, bool pris) {
  std::uint16_t g = InfosListe->GenresIssues;
  if (pris)
    g = static_cast<std::uint16_t>(g | (1u << genre));
  else
    g = static_cast<std::uint16_t>(g & ~(1u << genre));
  InfosListe->SetGenresIssues(g);
  Recalculer();
}

void TFicheCoursNonAssures::ActualiserSelection(std::uint32_t rang) {
  bool retiree = false;
  InfosListe->ActualiserLigneAffichee(rang, retiree);
  // The selection is dropped only if the removed row is the selected one; a call for another rank
  // leaves it alone.
  if (retiree && rang == RangSelectionne) {
    RangSelectionne = 0;
    // The occurrence gone, the card loses it.
    if (MontrerFicheCours) MontrerFicheCours(0, 0);
  }
  // Redrawn whether or not the row was removed, as its content may have changed.
  AfficherLignes();
}

void EnregistrerFicheCoursNonAssures(std::function<TNetBase*()> base) {
  // The base is asked for when a window is created, not at registration, so the display can be
  // registered before a base is open. Creating it without one throws instead of returning null.
  EnregistrerClasseFiche(fcnClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des cours non assurés sans base ouverte");
    return new TFicheCoursNonAssures(b);
  });
  // The print looks up the current display at each call and gets null when it isn't this one. The
  // model returned belongs to the window, so it must not be kept beyond the window's life.
  SourceCoursNonAssures() = []() -> IInfosAffichageCoursNonAssures* {
    const TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
    auto* f = dynamic_cast<TFicheCoursNonAssures*>(groupes != nullptr ? groupes->FicheAffichageCourante() : nullptr);
    return f != nullptr ? &f->ModeleImpression() : nullptr;
  };
}

// Undoes both halves of the registration; clearing the source leaves the print with no function to
// call.
void RetirerFicheCoursNonAssures() {
  RetirerClasseFiche(fcnClasse);
  SourceCoursNonAssures() = nullptr;
}

}  // namespace brevanor
