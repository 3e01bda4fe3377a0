#include "print/outputs/OptionsFicheEmploiForme.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "print/outputs/ControlesCadresImpression.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/ArbreOptions.h"

namespace brevanor {

namespace {

QString traduit(std::string_view cle) { return TraduitCadreImpression(cle); }
// A group's caption is framed by a space, a label's followed by " :".
QString groupe(std::string_view cle) { return " " + traduit(cle) + " "; }
QString libelle(std::string_view cle) { return traduit(cle) + " :"; }

TBVSkinGroupBox* cadre(QWidget* parent, const QString& titre, int x, int y, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setFont(PoliceKit("Arial", 8));
  g->SetCaption(titre);
  g->setGeometry(x, y, l, h);
  return g;
}

QFrame* separateur(QWidget* parent, int x, int y, int l) {
  auto* s = new QFrame(parent);
  s->setFrameShape(QFrame::HLine);
  s->setFrameShadow(QFrame::Sunken);
  s->setGeometry(x, y, l, 2);
  return s;
}

template <class T>
void montrer(T* c, const TEtatControleEmploi& e) {
  c->setVisible(e.Visible);
  c->setEnabled(e.Actif);
  c->SetCoche(e.Coche);
}

}  // namespace

TFrameImpEmploiOptions::TFrameImpEmploiOptions(QWidget* parent) : TBVSkinFrame(parent) {
  resize(760, 590);
  // ---- Title
  GroupBoxTitre = cadre(this, groupe("FicImpressionEmploiTitre"), 0, 0, 370, 150);
  const char* complements[] = {"WinConstCivilite", "WinConstPrenom", "FicImpressionEmploiCapacite", "WinConstDiscipline"};
  for (int i = 0; i < 4; ++i) {
    auto* c = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduit(complements[i]), 8 + 80 * i, 18, 76);
    c->OnClick = [this, c, i](QWidget*) {
      Modele.CocherComplementTitre(i, c->Checked());
      Montrer();
    };
    CasesComplementTitre[static_cast<std::size_t>(i)] = c;
  }
  CheckBoxTitrePeriode = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduit("FicImpressionEmploiPeriode"), 8, 40, 100);
  CheckBoxTitrePeriode->OnClick = [this](QWidget*) { Modele.CocherTitrePeriode(CheckBoxTitrePeriode->Checked()); };
  CheckBoxTitreDate = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduit("FicImpressionEmploiDates"), 120, 40, 100);
  CheckBoxTitreDate->OnClick = [this](QWidget*) { Modele.CocherTitreDates(CheckBoxTitreDate->Checked()); };
  SeparateurTitre = separateur(GroupBoxTitre, 8, 62, 236);
  LabelCommentaire = TexteCadreImpression(GroupBoxTitre, libelle("FicImpressionEmploiCommentaireAccoleAuTitre"), 8, 68, 236);
  MemoCommentaireAccoleAuTitre = new TBVSkinMemo(GroupBoxTitre);
  MemoCommentaireAccoleAuTitre->setFont(PoliceKit("Arial", 8));
  MemoCommentaireAccoleAuTitre->setGeometry(8, 88, 236, 52);
  QObject::connect(MemoCommentaireAccoleAuTitre, &QPlainTextEdit::textChanged, [this] {
    if (enCours_) return;
    if (Modele.SaisirCommentaire(MemoCommentaireAccoleAuTitre->toPlainText().toStdString())) return;
    // Past 100 characters or with a line break: the text as it was.
    enCours_ = true;
    MemoCommentaireAccoleAuTitre->setPlainText(QString::fromStdString(Modele.CommentaireTitre));
    MemoCommentaireAccoleAuTitre->moveCursor(QTextCursor::End);
    enCours_ = false;
  });

  // ---- Courses to print
  GroupBoxCoursAImprimer = cadre(this, groupe("FicImpressionEmploiCoursAImprimer"), 380, 0, 380, 110);
  CheckBoxAvecCoursAnnules =
      CaseCadreImpression<TBVSkinCheckBox>(GroupBoxCoursAImprimer, traduit("FicImpressionEmploiCoursAnnules"), 8, 18, 200);
  CheckBoxAvecCoursAnnules->OnClick = [this](QWidget*) { Modele.CocherCoursAnnules(CheckBoxAvecCoursAnnules->Checked()); };
  LabelPourGroupe = TexteCadreImpression(GroupBoxCoursAImprimer, traduit("FicImpressionEmploiPourGroupe"), 8, 40, 100);
  LabelPourClasse = TexteCadreImpression(GroupBoxCoursAImprimer, traduit("FicImpressionEmploiPourClasse"), 8, 62, 100);
  LabelPourPartie = TexteCadreImpression(GroupBoxCoursAImprimer, traduit("FicImpressionEmploiPourPartie"), 8, 84, 100);
  const char* filtres[] = {"FicImpressionEmploiCoursComposantes", "FicImpressionEmploiCoursClasse",
                           "FicImpressionEmploiCoursPartie", "FicImpressionEmploiCoursClasse",
                           "FicImpressionEmploiCoursPartieLiee"};
  for (int f = 0; f < NombreFiltresCoursEmploi; ++f) {
    auto* c = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxCoursAImprimer, traduit(filtres[f]), 0, 0, 125);
    c->SetAutoSize(true);  // one under the other, each at its caption's width
    c->OnClick = [this, c, f](QWidget*) { Modele.CocherFiltreCours(f, c->Checked()); };
    CasesFiltreCours[static_cast<std::size_t>(f)] = c;
  }

  // ---- Complementary information and priorities
  GroupBoxInfosComplementaires = cadre(this, groupe("FicImpressionEmploiInfosComplementaires"), 380, 114, 380, 206);
  TreeControlInfosComplementaires = new TBVSkinTreeControl(GroupBoxInfosComplementaires);
  TreeControlInfosComplementaires->setGeometry(8, 18, 364, 180);
  TreeControlInfosComplementaires->OnMouseUp = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Modele.RelacherArbreInfos(TreeControlInfosComplementaires->NoeudEnXY(x, y) != nullptr);
  };
  arbre_ = std::make_unique<TArbreContenuKit>(*TreeControlInfosComplementaires);
  GroupBoxPriorite = cadre(this, groupe("WinImprimableEmploiPriorite"), 0, 154, 370, 166);

  // ---- Arrangement and periods
  GroupBoxDispoBlocs = cadre(this, groupe("FicImpressionEmploiAgencementZOK"), 0, 326, 370, 214);
  LabelGrillesParPage = TexteCadreImpression(GroupBoxDispoBlocs, libelle("FicImpressionEmploiNbreGrillesParPage"), 8, 18, 300);
  for (int i = 0; i < NombreAgencementsEmploi; ++i) {
    auto* b = new TBVFlatBoutonImage(GroupBoxDispoBlocs);
    b->move(8 + 44 * i, 38);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->OnClick = [this, i] {
      Modele.CliquerAgencement(i);
      Montrer();
    };
    BoutonsAgencement[static_cast<std::size_t>(i)] = b;
  }
  const auto boite = [this](const QString& texte, int x, int y, int l, auto applique) {
    auto* c = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxDispoBlocs, texte, x, y, l);
    c->OnClick = [this, c, applique](QWidget*) {
      (Modele.*applique)(c->Checked());
      Montrer();
    };
    return c;
  };
  CheckBoxRepeterMemeGrille = boite(traduit("FicImpressionEmploiRepeterMemeGrille"), 8, 80, 178, &TCadreOptionsEmploi::CocherRepeter);
  CheckBoxMaximiserGrille = boite(traduit("FicImpressionEmploiMaximiserTailleGrilles"), 188, 80, 176, &TCadreOptionsEmploi::CocherMaximiser);
  CheckBoxSautPageChaqueRessource =
      boite(traduit("FicImpressionEmploiSautPageChaqueRessource"), 8, 101, 178, &TCadreOptionsEmploi::CocherSautPage);
  CheckBoxGrillesSansCours =
      boite(traduit("FicImpressionEmploiIgnorerGrillesSansCours"), 188, 101, 176, &TCadreOptionsEmploi::CocherGrillesSansCours);
  // The four boxes at their captions' width, in two columns (see Placer).
  for (TBVSkinCheckBox* c : {CheckBoxRepeterMemeGrille, CheckBoxMaximiserGrille, CheckBoxSautPageChaqueRessource,
                             CheckBoxGrillesSansCours})
    c->SetAutoSize(true);
  CheckBoxSubstitutionFichiers = boite(QString(), 8, 190, 354, &TCadreOptionsEmploi::CocherSubstitution);
  PanneauPeriodes = new QWidget(GroupBoxDispoBlocs);
  PanneauPeriodes->setGeometry(0, 122, 370, 68);
  separateur(PanneauPeriodes, 8, 0, 354);
  LabelPeriodes = TexteCadreImpression(PanneauPeriodes, libelle("FicImpressionEmploiPeriodes"), 8, 5, 70);
  RadioButtonGrilleAnnee =
      CaseCadreImpression<TBVSkinRadioButton>(PanneauPeriodes, traduit("FicImpressionEmploiGrilleAnnee"), 80, 5, 280);
  RadioButtonTousLesCours =
      CaseCadreImpression<TBVSkinRadioButton>(PanneauPeriodes, traduit("FicImpressionEmploiTousLesCours"), 98, 26, 110);
  RadioButtonCoursAnnuel =
      CaseCadreImpression<TBVSkinRadioButton>(PanneauPeriodes, traduit("FicImpressionEmploiCoursAnnuel"), 212, 26, 150);
  RadioButtonGrillePeriode =
      CaseCadreImpression<TBVSkinRadioButton>(PanneauPeriodes, traduit("FicImpressionEmploiUneGrilleParPeriode"), 80, 47, 280);
  RadioButtonGrilleAnnee->OnClick = [this](QWidget*) {
    Modele.ChoisirGrille(0);
    Montrer();
  };
  RadioButtonGrillePeriode->OnClick = [this](QWidget*) {
    Modele.ChoisirGrille(1);
    Montrer();
  };
  RadioButtonTousLesCours->OnClick = [this](QWidget*) {
    Modele.ChoisirCoursAnnuel(false);
    Montrer();
  };
  RadioButtonCoursAnnuel->OnClick = [this](QWidget*) {
    Modele.ChoisirCoursAnnuel(true);
    Montrer();
  };

  // ---- Grid footer and useful hours
  PanneauPlages = new QWidget(this);
  PanneauPlages->setGeometry(380, 326, 380, 48);
  LabelPiedGrille = TexteCadreImpression(PanneauPlages, libelle("FicImpressionEmploiPiedGrille"), 8, 4, 100);
  EditPiedGrille = new TBVbsSkinEdit(PanneauPlages);
  EditPiedGrille->setFont(PoliceKit("Arial", 8));
  EditPiedGrille->setGeometry(110, 2, 262, 19);
  EditPiedGrille->setMaxLength(static_cast<int>(TCadreOptionsEmploi::LongueurPiedGrilleMax));
  QObject::connect(EditPiedGrille, &QLineEdit::textChanged, [this](const QString& t) {
    if (enCours_ || Modele.SaisirPiedGrille(t.toStdString())) return;
    enCours_ = true;
    EditPiedGrille->setText(QString::fromStdString(Modele.PiedGrille));
    enCours_ = false;
  });
  CheckBoxPlagesUtiles = CaseCadreImpression<TBVSkinCheckBox>(PanneauPlages, traduit("FicImpressionEmploiPlagesSansCours"), 8, 27, 300);
  CheckBoxPlagesUtiles->OnClick = [this](QWidget*) { Modele.CocherPlagesUtiles(CheckBoxPlagesUtiles->Checked()); };

  // ---- Footnotes
  GroupBoxRenvois = cadre(this, groupe("FicImpressionEmploiRenvois"), 380, 380, 380, 110);
  const char* renvois[] = {"FicImpressionEmploiRenvoisAucun", "FicImpressionEmploiRenvoisSousGrille",
                           "FicImpressionEmploiRenvoisApresPage", "FicImpressionEmploiRenvoisALaFin"};
  for (int i = 0; i < 4; ++i) {
    // Two columns: none and under each grid (with its line limit), after each page and at the end.
    auto* r = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxRenvois, traduit(renvois[i]), i < 2 ? 8 : 240,
                                                      18 + 21 * (i % 2), 120);
    r->OnClick = [this, i](QWidget*) {
      Modele.ChoisirRenvois(static_cast<std::uint8_t>(i));
      Montrer();
    };
    BoutonsRenvois[static_cast<std::size_t>(i)] = r;
  }
  LabelLimiteRenvois = TexteCadreImpression(GroupBoxRenvois, {}, 130, 39, 100);
  CheckBoxRenvoisParBloc =
      CaseCadreImpression<TBVSkinCheckBox>(GroupBoxRenvois, traduit("FicImpressionEmploiRenvoisBloc"), 8, 62, 250);
  CheckBoxRenvoisParBloc->OnClick = [this](QWidget*) {
    Modele.CocherRenvoisParBloc(CheckBoxRenvoisParBloc->Checked());
    Montrer();
  };

  // ---- Data choice group
  CheckBoxImpressionZOKModifie =
      CaseCadreImpression<TBVSkinCheckBox>(this, traduit("FicImpressionEmploiImpressionZOKModifie"), 0, 546, 600);
  CheckBoxImpressionZOKModifie->SetWordWrap(true);
  CheckBoxImpressionZOKModifie->OnClick = [this](QWidget*) {
    Modele.CocherEmploisModifies(CheckBoxImpressionZOKModifie->Checked());
  };
  PanelCours = TexteCadreImpression(this, {}, 0, 568, 600);
  PanelCours->setWordWrap(true);
  PanelCours->setAlignment(Qt::AlignCenter);
}

TFrameImpEmploiOptions::~TFrameImpEmploiOptions() = default;

void TFrameImpEmploiOptions::Initialiser() {
  Modele.AdapterAuGenre();
  Modele.AfficherOptions();
  Modele.AfficherAgencement();
  Modele.RemplirInfosComplementaires(*arbre_);
  TreeControlInfosComplementaires->ToutDeployer();
  GroupBoxCoursAImprimer->SetCaption(groupe(Modele.CleCoursAImprimer()));
  enCours_ = true;
  MemoCommentaireAccoleAuTitre->setPlainText(QString::fromStdString(Modele.CommentaireTitre));
  EditPiedGrille->setText(QString::fromStdString(Modele.PiedGrille));
  enCours_ = false;
  PanelCours->setText(QString::fromStdString(Modele.TexteAffichageCours));
  Montrer();
}

void TFrameImpEmploiOptions::ActualiserComposantes() { Modele.ActualiserComposantes(); }

void TFrameImpEmploiOptions::AfficherEmploisModifies() {
  Modele.AfficherEmploisModifies();
  Montrer();
}

void TFrameImpEmploiOptions::ChargerImagesAgencement() {
  Modele.ChargerImagesAgencement();
  Montrer();
}

void TFrameImpEmploiOptions::AppliquerLibellesHoraires(TFrameImpGrillePresentation* presentation,
                                                       TFrameImpGrilleDisposition* disposition) {
  const std::string cadre = Modele.LibelleCadreHoraires(), axe = Modele.LibelleAxeHoraires();
  if (presentation != nullptr && !cadre.empty()) presentation->SetLibelleCadreHoraires(cadre);
  if (disposition != nullptr && !axe.empty()) disposition->SetLibelleHoraires(axe);
}

void TFrameImpEmploiOptions::Montrer() {
  const TCadreOptionsEmploi& m = Modele;
  for (std::size_t i = 0; i < CasesComplementTitre.size(); ++i) montrer(CasesComplementTitre[i], m.ComplementsTitre[i]);
  montrer(CheckBoxTitrePeriode, m.TitrePeriode);
  montrer(CheckBoxTitreDate, m.TitreDates);
  montrer(CheckBoxAvecCoursAnnules, m.CoursAnnules);
  for (std::size_t f = 0; f < CasesFiltreCours.size(); ++f) montrer(CasesFiltreCours[f], m.FiltresCours[f]);
  GroupBoxCoursAImprimer->setVisible(m.PanneauCoursVisible);
  GroupBoxInfosComplementaires->setVisible(m.PanneauInfosVisible);
  GroupBoxPriorite->setVisible(m.GroupePrioriteVisible);
  PanelCours->setVisible(m.PanneauAffichageCoursVisible);
  for (std::size_t i = 0; i < BoutonsAgencement.size(); ++i) {
    TBVFlatBoutonImage* b = BoutonsAgencement[i];
    b->setVisible(m.AgencementsVisibles[i]);
    if (!m.ImagesAgencement[i].empty()) {
      b->ChargerImageBouton(m.ImagesAgencement[i]);
      b->setToolTip(QString("%1 x %2").arg(AgencementsEmploi[i].X).arg(AgencementsEmploi[i].Y));
    }
    b->SetEnfonce(static_cast<int>(i) == m.AgencementPresse);
  }
  montrer(CheckBoxRepeterMemeGrille, m.Repeter);
  montrer(CheckBoxMaximiserGrille, m.Maximiser);
  montrer(CheckBoxSautPageChaqueRessource, m.SautPage);
  montrer(CheckBoxGrillesSansCours, m.GrillesSansCours);
  montrer(CheckBoxImpressionZOKModifie, m.EmploisModifies);
  montrer(CheckBoxPlagesUtiles, m.PlagesUtiles);
  PanneauPeriodes->setVisible(m.BlocPeriodesVisible);
  RadioButtonGrilleAnnee->setEnabled(m.GrilleAnnee.Actif);
  RadioButtonGrillePeriode->setEnabled(m.GrilleParPeriode.Actif);
  RadioButtonTousLesCours->setEnabled(m.TousLesCours.Actif);
  RadioButtonCoursAnnuel->setEnabled(m.CoursAnnuel.Actif);
  CocherRadiosCadreImpression({RadioButtonGrilleAnnee, RadioButtonGrillePeriode},
                              m.GrilleParPeriode.Coche ? RadioButtonGrillePeriode : RadioButtonGrilleAnnee);
  CocherRadiosCadreImpression({RadioButtonTousLesCours, RadioButtonCoursAnnuel},
                              m.CoursAnnuel.Coche ? RadioButtonCoursAnnuel : RadioButtonTousLesCours);
  montrer(CheckBoxSubstitutionFichiers, m.Substitution);
  CheckBoxSubstitutionFichiers->SetCaption(QString::fromStdString(m.LibelleSubstitution));
  GroupBoxRenvois->setVisible(m.GroupeRenvoisVisible);
  TBVSkinRadioButton* coche = nullptr;
  for (std::size_t i = 0; i < BoutonsRenvois.size(); ++i) {
    BoutonsRenvois[i]->setVisible(m.BoutonsRenvois[i].Visible);
    BoutonsRenvois[i]->setEnabled(m.BoutonsRenvois[i].Actif);
    if (m.BoutonsRenvois[i].Coche) coche = BoutonsRenvois[i];
  }
  CocherRadiosCadreImpression({BoutonsRenvois[0], BoutonsRenvois[1], BoutonsRenvois[2], BoutonsRenvois[3]}, coche);
  LabelLimiteRenvois->setText(QString::fromStdString(m.LibelleLimiteRenvois));
  LabelLimiteRenvois->setEnabled(m.BoutonsRenvois[RenvoisSousGrille].Actif);
  montrer(CheckBoxRenvoisParBloc, m.RenvoisParBloc);
  Placer();
}

// The places that follow what is shown: the title's comment, the course lines, the
// complement boxes side by side, the publication's arrangement group.
void TFrameImpEmploiOptions::Placer() {
  const TCadreOptionsEmploi& m = Modele;
  int x = 8;
  for (TBVSkinCheckBox* c : CasesComplementTitre)
    if (!c->isHidden()) {
      c->move(x, 18);
      x += 80;
    }
  const bool complements = x > 8;
  const int yPeriodes = complements ? 40 : 18;
  CheckBoxTitrePeriode->move(8, yPeriodes);
  CheckBoxTitreDate->move(120, yPeriodes);
  SeparateurTitre->setVisible(m.SeparateurTitreVisible);
  const int yLigne = m.TitrePeriode.Visible ? yPeriodes + 22 : yPeriodes;
  SeparateurTitre->move(8, yLigne);
  const int yCommentaire = m.SeparateurTitreVisible ? yLigne + 6 : yLigne;
  LabelCommentaire->move(8, yCommentaire);
  MemoCommentaireAccoleAuTitre->move(8, yCommentaire + 20);
  // The title's lines across its group.
  const int largeurTitre = GroupBoxTitre->width() - 16;
  SeparateurTitre->resize(largeurTitre, 2);
  LabelCommentaire->resize(largeurTitre, LabelCommentaire->height());
  MemoCommentaireAccoleAuTitre->resize(largeurTitre, MemoCommentaireAccoleAuTitre->height());

  // The course lines: in a wide group each label with its boxes on one line, in a narrow one
  // the boxes one under the other under their label.
  const bool large = GroupBoxCoursAImprimer->width() >= 376;
  int y = m.CoursAnnules.Visible ? 40 : 18;
  const auto ligne = [&](QLabel* label, std::initializer_list<int> filtres, bool visible) {
    label->setVisible(visible);
    for (int f : filtres) CasesFiltreCours[static_cast<std::size_t>(f)]->setVisible(visible);
    if (!visible) return;
    label->setGeometry(8, y, large ? 100 : GroupBoxCoursAImprimer->width() - 16, label->height());
    int x = 110;
    for (int f : filtres) {
      TBVSkinCheckBox* c = CasesFiltreCours[static_cast<std::size_t>(f)];
      if (large) {
        c->move(x, y);
        x += 128;
      } else {
        y += 19;
        c->move(20, y);
      }
    }
    y += large ? 22 : 21;
  };
  ligne(LabelPourGroupe, {FiltreComposantesGroupe}, m.LigneGroupeVisible);
  ligne(LabelPourClasse, {FiltreClassePourClasse, FiltrePartiePourClasse}, m.LignesClasseVisible);
  ligne(LabelPourPartie, {FiltreClassePourPartie, FiltrePartiePourPartie}, m.LignesClasseVisible);
  // Without a zone from the host: the information group beside the title, below the courses
  // or in their place.
  if (ZoneContenu.isNull()) {
    const int yInfos = m.PanneauCoursVisible ? 114 : 0;
    GroupBoxInfosComplementaires->setGeometry(380, yInfos, 380, 320 - yInfos);
    TreeControlInfosComplementaires->setGeometry(8, 18, 364, 320 - yInfos - 26);
  } else {
    PlacerZoneContenu(y);
  }

  // The arrangement's right column after the wider of the left one.
  const int xDroite = 8 + std::max(CheckBoxRepeterMemeGrille->width(), CheckBoxSautPageChaqueRessource->width()) + 8;
  CheckBoxMaximiserGrille->move(xDroite, 80);
  CheckBoxGrillesSansCours->move(xDroite, 101);
  // In publication the empty-grid and substitution boxes move up.
  if (m.PublicationPlacee) {
    CheckBoxGrillesSansCours->move(8, 80);
    PanneauPeriodes->move(0, 101);
    CheckBoxSubstitutionFichiers->move(8, 169);
  }
}

// The content options in the host's zone: the courses at the top (their lines ending at
// finCours), the information below them, for teachers the priorities filling the rest.
void TFrameImpEmploiOptions::PlacerZoneContenu(int finCours) {
  const TCadreOptionsEmploi& m = Modele;
  const int y = finCours;
  const QRect& z = ZoneContenu;
  int haut = z.top();
  if (m.PanneauCoursVisible) {
    GroupBoxCoursAImprimer->setGeometry(z.left(), haut, z.width(), y + 4);
    haut += y + 8;
  }
  int hauteurInfos = z.bottom() + 1 - haut;
  if (m.GroupePrioriteVisible) {
    hauteurInfos = std::min(hauteurInfos, HauteurInfosAvecPriorite);
    const int haute = haut + (m.PanneauInfosVisible ? hauteurInfos + 4 : 0);
    GroupBoxPriorite->setGeometry(z.left(), haute, z.width(), z.bottom() + 1 - haute);
  }
  GroupBoxInfosComplementaires->setGeometry(z.left(), haut, z.width(), hauteurInfos);
  TreeControlInfosComplementaires->setGeometry(8, 18, z.width() - 16, hauteurInfos - 26);
}

}  // namespace brevanor
