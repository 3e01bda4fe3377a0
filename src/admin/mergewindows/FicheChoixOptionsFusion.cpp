/*
 * Builds and runs the merge option window from a model that decides which panels exist and what
 * each choice means. Creer moves the model in, prepares its establishment and then lays the panels
 * out from top to bottom with a running y. Clicks go to the model, and the controls are then
 * redrawn from its answers, so the model is the one place where the choices are kept. The painted
 * lists follow the same path: they ask for their rows through one callback and report the clicked
 * row through another. Controls of a panel that is not shown stay null.
 */
#include "admin/mergewindows/FicheChoixOptionsFusion.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/resources/FicheListeEtablissements.h"

namespace brevanor {

namespace {

constexpr int choixMarge = 5, choixEcart = 10, choixLargeur = 460, choixTexte = 18, choixListes = 6, choixBouton = 22;

QString choixQ(const std::string& s) { return QString::fromStdString(s); }
QString choixCle(const char* cle) { return choixQ(TraduireOuCle(cle)); }

// Advances the caller's y past the label, so successive calls stack downwards. Two lines starting
// at y = 5 give a label 36 pixels high and leave y at 41; word wrap is on only when more than one
// line is asked for.
TBVLabel* choixLibelle(QWidget* parent, const char* nom, const QString& texte, int x, int& y, int largeur, int lignes = 1) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  l->SetCaption(texte);
  l->setWordWrap(lignes > 1);
  l->setGeometry(x, y, largeur, choixTexte * lignes);
  y += choixTexte * lignes;
  return l;
}

// The box is 20 pixels high but y advances by 22, which leaves 2 pixels before the next control.
TBVSkinCheckBox* choixCase(QWidget* parent, const char* nom, const QString& texte, int x, int& y, int largeur) {
  auto* c = new TBVSkinCheckBox(parent);
  c->setObjectName(nom);
  c->SetCaption(texte);
  c->setGeometry(x, y, largeur, choixTexte + 2);
  y += choixTexte + 4;
  return c;
}

// Red is in the low byte and blue in the third, so 0x0000FF is pure red. The top byte is ignored.
QColor choixCouleur(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

// Both callbacks are kept for the widget's whole life, so whatever they capture must live as long.
// The rows are not stored: they are asked for again at each paint, mouse move and click.
TListeCocheFusion::TListeCocheFusion(QWidget* parent, std::function<std::vector<TLigne>()> lignes,
                                     std::function<void(int)> clic)
    : QWidget(parent), Lignes(std::move(lignes)), Clic(std::move(clic)), Coche(ImageParNom("COCHEVERTE")) {
  // Without tracking, Qt sends move events only while a button is held, and the hint would not
  // follow the mouse.
  setMouseTracking(true);
}

void TListeCocheFusion::mouseMoveEvent(QMouseEvent* e) {
  const int rang = static_cast<int>(e->position().y()) / HauteurLigne;
  const std::vector<TLigne> lignes = Lignes();
  // Below the last row the hint is emptied, so the previous row's text does not linger.
  setToolTip(rang >= 0 && rang < static_cast<int>(lignes.size()) ? lignes[static_cast<std::size_t>(rang)].Bulle
                                                                  : QString());
}

void TListeCocheFusion::Ajuster(int largeur) {
  // The extra pixel holds the frame's bottom edge under the last row: three rows give 3 * 18 + 1 =
  // 55. The size is fixed from the current row count, so this must be called again if that count
  // changes.
  setFixedSize(largeur, HauteurLigne * static_cast<int>(Lignes().size()) + 1);
}

void TListeCocheFusion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const std::vector<TLigne> lignes = Lignes();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const TLigne& l = lignes[i];
    const QRect r = Ligne(static_cast<int>(i));
    if (i == 0) p.fillRect(r, QColor(0xE8, 0xE8, 0xE8));
    if (l.Coche) {
      // When the tick picture is not available, a green square of 10 pixels marks the row instead.
      if (!Coche.isNull())
        p.drawImage(QRect(r.left() + 2, r.top() + 1, HauteurLigne - 2, HauteurLigne - 2), Coche);
      else
        p.fillRect(QRect(r.left() + 4, r.top() + 4, HauteurLigne - 8, HauteurLigne - 8), QColor(0x00, 0xA0, 0x00));
    }
    int droite = r.right();
    // The test is on all 32 bits, so white (0x00FFFFFF) is still drawn as a swatch.
    if (l.Couleur != 0xFFFFFFFFu) {
      // In a list 222 pixels wide, the swatch starts at 221 - 22 = 199 and is 19 wide; the text's
      // right limit then moves to 197, so a long name does not run under the colour.
      const QRect pastille(r.right() - r.width() / 10, r.top() + 3, r.width() / 10 - 3, HauteurLigne - 6);
      p.fillRect(pastille, choixCouleur(l.Couleur));
      if (l.Grise) p.fillRect(pastille, QBrush(Qt::gray, Qt::BDiagPattern));
      droite = pastille.left() - 2;
    }
    QFont f = font();
    f.setBold(l.Gras);
    p.setFont(f);
    p.setPen(l.Grise ? QColor(Qt::gray) : QColor(Qt::black));
    p.drawText(QRect(r.left() + HauteurLigne + 2, r.top(), droite - r.left() - HauteurLigne - 2, HauteurLigne),
               Qt::AlignLeft | Qt::AlignVCenter, l.Texte);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
  }
  // The frame is drawn last because the rows span the full width and would paint over its sides.
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TListeCocheFusion::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int rang = static_cast<int>(e->position().y()) / HauteurLigne;
  // Row 0, the title, is reported like the others; it is for the callback to tell it apart. The
  // update that follows asks for the rows again and so shows what the click changed.
  if (rang >= 0 && rang < static_cast<int>(Lignes().size()) && Clic) Clic(rang);
  update();
}

TFicheChoixOptionsFusion::TFicheChoixOptionsFusion(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheChoixOptionsFusion* TFicheChoixOptionsFusion::Creer(TModeleChoixOptionsFusion modele,
                                                          const std::string& fichierSource,
                                                          const std::string& nomDestination,
                                                          const std::string& debutAnnee, const std::string& finAnnee,
                                                          TNetBase* destination) {
  EnregistrerConstructeurFenetreArrondie("TFicheChoixOptionsFusion", [](TBVCustomFormArrondie*) {});
  TFicheChoixOptionsFusion* f = CreerFenetreArrondie<TFicheChoixOptionsFusion>();
  // The model must be in place and its establishment prepared before FormCreate, which reads the
  // model to choose the panels, size the lists and write the establishment's line.
  f->Modele_ = std::move(modele);
  f->Destination = destination;
  f->Modele_.PreparerEtablissement(destination);
  // The base is captured as a plain pointer, so it must outlive the window. The member is public
  // and can be replaced by another chooser after creation.
  f->ChoisirEtablissementListe = [destination](std::uint32_t& etablissement) {
    return ChoisirEtablissement(destination, etablissement, choixCle("WinAffClasseChoixEtablissement"));
  };
  f->FormCreate(fichierSource, nomDestination, debutAnnee, finAnnee);
  return f;
}

void TFicheChoixOptionsFusion::FormCreate(const std::string& fichierSource, const std::string& nomDestination,
                                          const std::string& debut, const std::string& fin) {
  setObjectName("FicheChoixOptionsFusion");
  SetCaption(choixCle("FicChoixOptionsFusionFusionDeBase"));
  setFont(PoliceKit("Arial", -12));
  // The layout starts from the contents rectangle, not from 0, and y is the top of the next free
  // line throughout. The usable width is 460 - 2 * 5 = 450.
  const QRect c = contentsRect();
  const int x = c.left() + choixMarge, l = choixLargeur - 2 * choixMarge;
  int y = c.top() + choixMarge;
  TModeleChoixOptionsFusion& m = Modele_;
  // The dates panel excludes the periods panel: when the model asks for both, only the dates are
  // shown.
  if (m.PanneauDates()) {
    (void)choixLibelle(this, "TitreDates", choixCle("FicChoixOptionsFusionFusionDesZok"), x, y, l);
    LabelInfosDatesIncompatibles =
        choixLibelle(this, "LabelInfosDatesIncompatibles", choixCle("FicChoixOptionsFusionDatesIncompatibles"), x, y, l, 2);
    CBAjouterCours = choixCase(this, "CBAjouterCours",
                               choixQ(Formater(TraduireOuCle("FicChoixOptionsFusionCBAjouterCours"),
                                               {fichierSource, nomDestination, debut, fin})),
                               x, y, l);
    // The caption needs two lines. The box becomes 36 pixels high, and the 18 added below to the
    // 22 already advanced make 40, so 4 pixels remain under it.
    CBAjouterCours->setFixedHeight(2 * choixTexte);
    CBAjouterCours->SetWordWrap(true);
    y += choixTexte;
    CBAjouterCours->OnClick = [this](QWidget*) {
      Modele_.CocherAjouterCours(CBAjouterCours->Checked());
      Actualiser();
    };
    y += choixEcart;
  } else if (m.PanneauPeriodes()) {
    (void)choixLibelle(this, "TitrePeriodes", choixCle("FicChoixOptionsFusionFusionDesZok"), x, y, l);
    LabelInfoPeriode1 = choixLibelle(
        this, "LabelInfoPeriode1", choixQ(Formater(TraduireOuCle("FicChoixOptionsFusionBaseSansPeriode"), {fichierSource})),
        x, y, l);
    LabelInfoPeriode2 = choixLibelle(
        this, "LabelInfoPeriode2", choixQ(Formater(TraduireOuCle("FicChoixOptionsFusionChoisirPeriode"), {fichierSource})),
        x, y, l);
    int xl = x, hauteur = 0;
    const int largeurListe = (l - choixListes) / 2;
    // The width is shared between two columns of (450 - 6) / 2 = 222 pixels, so at most two
    // calendars are listed.
    for (std::size_t k = 0; k < m.Periodes().size() && k < 2; ++k) {
      auto* liste = new TListeCocheFusion(
          this,
          [this, k] {
            // The rows are rebuilt from the model at each call. The title takes row 0, so period i
            // is on row i + 1; the click callback below undoes this shift, row 3 being period 2.
            std::vector<TListeCocheFusion::TLigne> v;
            const TListePeriodesFusion& p = Modele_.Periodes()[k];
            v.push_back({choixQ(p.Titre), Modele_.TitreCoche(k), false, true});
            for (std::size_t i = 0; i < p.Periodes.size(); ++i)
              v.push_back({choixQ(p.Periodes[i].Nom), Modele_.PeriodeCochee(k, i), p.Periodes[i].Cloturee, false,
                           p.Periodes[i].Couleur, choixQ(p.Periodes[i].Bulle)});
            return v;
          },
          [this, k](int rang) {
            if (rang == 0)
              Modele_.CliquerTitrePeriodes(k);
            else
              Modele_.CliquerPeriode(k, static_cast<std::size_t>(rang - 1));
            // Every period list is repainted, not just the clicked one, so a choice the model
            // changes in the other calendar shows at once. Actualiser does not repaint these
            // lists.
            for (TListeCocheFusion* autre : ListesPeriodes) autre->update();
            Actualiser();
          });
      liste->setObjectName(k == 0 ? "ListePeriodesCalendrier1" : "ListePeriodesCalendrier2");
      // This already calls the row callback to count the rows, which is why the model has to be
      // filled by now.
      liste->Ajuster(largeurListe);
      liste->move(xl, y);
      xl += largeurListe + choixListes;
      // The taller list sets where the next panel starts.
      hauteur = std::max(hauteur, liste->height());
      ListesPeriodes.push_back(liste);
    }
    y += hauteur + choixEcart;
  }
  if (m.PanneauEtablissement()) {
    (void)choixLibelle(this, "TitreEtablissement", choixCle("FicChoixOptionsFusionChoixEtablissement"), x, y, l);
    // The establishment's line, the chooser's button at its right.
    LabelEtablissement = choixLibelle(this, "LabelEtablissement", choixQ(m.LibelleEtablissement), x, y,
                                      l - choixBouton - choixListes);
    BtnChoixEtablissement = new TBVbsSkinButton(this);
    BtnChoixEtablissement->setObjectName("BtnChoixEtablissement");
    BtnChoixEtablissement->UseSkinSize = false;
    BtnChoixEtablissement->SetGlyph(ImageParNom("Btn3Points"));
    // The label has already moved y down one line, so y - 18 brings the button back beside it. The
    // label was narrowed by 22 + 6 = 28 pixels to leave room.
    BtnChoixEtablissement->setGeometry(x + l - choixBouton, y - choixTexte, choixBouton, 17);
    BtnChoixEtablissement->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BtnChoixEtablissementClick(); }); };
    y += choixEcart;
  }
  if (m.PanneauAutresDonnees()) {
    LabelAutresDonneesTitre =
        choixLibelle(this, "LabelAutresDonneesTitre", choixCle("FicChoixOptionsFusionCochezAutresDonnees"), x, y, l);
    if (m.PanneauAbsences()) {
      CBAbsences = choixCase(this, "CBAbsences", choixCle(m.CleAbsences().c_str()), x, y, l);
      CBAbsences->OnClick = [this](QWidget*) { Modele_.CocherAbsences(CBAbsences->Checked()); };
    }
    if (m.PanneauSessions()) {
      const int largeurListe = (l - choixListes) / 2;
      int hauteur = 0, xl = x;
      for (int liste : {TModeleChoixOptionsFusion::ListeConseils, TModeleChoixOptionsFusion::ListeRencontres}) {
        // A kind without sessions gets no box and no list, and its column is not reserved:
        // meetings alone are placed on the left.
        if (m.Sessions(liste).empty()) continue;
        const bool conseils = liste == TModeleChoixOptionsFusion::ListeConseils;
        // Each column advances its own copy of y, so both start at the same height; y itself moves
        // once, after the loop, by the taller column.
        int yc = y;
        // A reference to the member pointer, so the box created next is stored in the window. The
        // click handler below captures it by copy, which takes the pointer itself and stays valid
        // after this loop.
        TBVSkinCheckBox*& cb = conseils ? CBConseils : CBRencontres;
        cb = choixCase(this, conseils ? "CBConseils" : "CBRencontres",
                       choixCle(conseils ? "FicChoixOptionsFusionConseils" : "FicChoixOptionsFusionRencontres"), xl, yc,
                       largeurListe);
        auto* l2 = new TListeCocheFusion(
            this,
            [this, liste, conseils] {
              std::vector<TListeCocheFusion::TLigne> v;
              v.push_back({choixCle(conseils ? "FicChoixOptionsFusionTous" : "FicChoixOptionsFusionToutes"),
                           Modele_.TousChoisis(liste), false, true});
              // The label is also the row's hint, so a text cut by the narrow column can still be
              // read in full.
              for (std::size_t i = 0; i < Modele_.Sessions(liste).size(); ++i)
                v.push_back({choixQ(Modele_.Sessions(liste)[i].Libelle), Modele_.SessionChoisie(liste, i), false,
                             false, 0xFFFFFFFFu, choixQ(Modele_.Sessions(liste)[i].Libelle)});
              return v;
            },
            [this, liste](int rang) {
              if (rang == 0)
                Modele_.CliquerTitreSessions(liste);
              else
                Modele_.CliquerSession(liste, static_cast<std::size_t>(rang - 1));
              Actualiser();
            });
        l2->setObjectName(conseils ? "ListeSessionsConseils" : "ListeSessionsRencontres");
        l2->Ajuster(largeurListe);
        l2->move(xl, yc);
        (conseils ? ListeSessionsConseils : ListeSessionsRencontres) = l2;
        cb->OnClick = [this, liste, cb, l2](QWidget*) {
          // The model decides what the box means for the whole list; the list and the box are then
          // redrawn from its answer.
          Modele_.CocherCaseSessions(liste, cb->Checked());
          l2->update();
          Actualiser();
        };
        // The column's height is its box plus its list: with three sessions, 22 + (4 * 18 + 1) =
        // 95.
        hauteur = std::max(hauteur, yc - y + l2->height());
        xl += largeurListe + choixListes;
      }
      y += hauteur;
    }
    y += choixEcart;
  }
  BtnFusionner = new TBVbsSkinButton(this);
  BtnFusionner->setObjectName("BtnFusionner");
  BtnFusionner->SetCaption(choixCle("FicChoixOptionsFusionFusionner"));
  BtnFusionner->ModalResult = 1;
  // The result is set before the window hides, so it can be read once the window is gone: 1 for
  // the merge, 2 for the cancel.
  BtnFusionner->OnClick = [this](QWidget*) {
    ModalResult = 1;
    hide();
  };
  // The two buttons stand 5 pixels on each side of the middle.
  BtnFusionner->setGeometry(x + l / 2 - 100, y, 95, 25);
  BtnAnnuler = new TBVbsSkinButton(this);
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(choixCle("FicChoixOptionsFusionAnnuler"));
  BtnAnnuler->ModalResult = 2;
  // Cancelling does not undo the choices, which went into the model at each click; a caller must
  // look at ModalResult before using the model.
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnAnnuler->setGeometry(x + l / 2 + 5, y, 95, 25);
  // The explanation: the help topic of the window, its title as the hint.
  BtnExplication = new TBVbsSkinButton(this);
  BtnExplication->setObjectName("BtnExplication");
  BtnExplication->UseSkinSize = false;
  // The states are squares side by side, so the picture's height is also the width of one state:
  // in a strip 20 pixels high, the copied one starts at x = 60.
  const QImage aide = ImageParNom("MonsieurFiche");
  // The picture's strip holds five states: the one on its plate reads on the button's face.
  BtnExplication->SetGlyph(aide.copy(3 * aide.height(), 0, aide.height(), aide.height()));
  // The glyph was cut down to a single state, so the button must not divide it again.
  BtnExplication->SetNumGlyphs(1);
  BtnExplication->setGeometry(x, y, 25, 25);
  // The help hooks are optional: without a title hook, or with an empty title, the button simply
  // has no hint.
  if (ServicesAide.TitreAide) {
    const std::string titre = ServicesAide.TitreAide(SujetAide);
    if (!titre.empty()) BtnExplication->setToolTip(choixQ(titre));
  }
  BtnExplication->OnClick = [](QWidget*) {
    ProtegerGestionnaire([] {
      // Tested at the click and not when the window is built, so a hook installed in between is
      // used.
      if (ServicesAide.AfficherAide) ServicesAide.AfficherAide(SujetAide);
    });
  };
  y += 25 + choixMarge;
  SetClientWidth(choixLargeur);
  // y was counted from the top of the contents rectangle, which is taken off to get the height
  // alone.
  SetClientHeight(y - c.top());
  // Comes last because it uses BtnFusionner without a null test; it sets the button and the
  // session boxes to the model's starting state.
  Actualiser();
}

void TFicheChoixOptionsFusion::BtnChoixEtablissementClick() {
  // The chooser works on this local copy, so a cancelled choice leaves the model as it was. With
  // 0, no establishment to start from was found and the chooser is not opened.
  std::uint32_t etablissement = Modele_.EtablissementDuCode(Destination);
  if (etablissement == 0 || !ChoisirEtablissementListe || !ChoisirEtablissementListe(etablissement)) return;
  // The line is rewritten only when the model accepts the choice, since its text comes from the
  // model.
  if (Modele_.ChoisirEtablissement(Destination, etablissement) && LabelEtablissement != nullptr)
    LabelEtablissement->SetCaption(choixQ(Modele_.LibelleEtablissement));
}

// Called after the clicks that can change whether a merge is possible. The session controls are
// tested one by one because their panel, or one of its two columns, may not have been built.
void TFicheChoixOptionsFusion::Actualiser() {
  BtnFusionner->SetEnabled(Modele_.FusionnerActif());
  if (CBConseils != nullptr) CBConseils->SetCoche(Modele_.CaseSessions(TModeleChoixOptionsFusion::ListeConseils));
  if (CBRencontres != nullptr) CBRencontres->SetCoche(Modele_.CaseSessions(TModeleChoixOptionsFusion::ListeRencontres));
  if (ListeSessionsConseils != nullptr) ListeSessionsConseils->update();
  if (ListeSessionsRencontres != nullptr) ListeSessionsRencontres->update();
}

}  // namespace brevanor
