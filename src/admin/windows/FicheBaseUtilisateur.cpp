#include "admin/windows/FicheBaseUtilisateur.h"

#include <QPainter>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr int fbuLargeur = 480, fbuHauteur = 420, fbuRayon = 8, fbuBouton = 90, fbuHauteurBouton = 25;
constexpr int fbuHauteurLigne = 18, fbuHauteurTitre = 24, fbuEcart = 5, fbuHauteurOnglets = 24;
// The changeable colours of the list: usage profiles, users, other rows.
constexpr TColor fbuModifiableProfil = 0xC8F0FF, fbuModifiableUtilisateur = 0xE6FFF0, fbuModifiableAutre = 0xF0F0F0;

QString fbuCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// ---------------------------------------------------------------------------
// The frame

TFrameBaseUtilisateur::TFrameBaseUtilisateur(QWidget* parent, IAdmininistrationBaseUtilisateur* administration,
                                             const TLoginUtilisateur& login, TContexteApplication* contexte)
    : TBVSkinFrame(parent) {
  setObjectName("FrameBaseUtilisateur");
  PanelGauche = new QWidget(this);
  PanelGauche->setObjectName("PanelGauche");
  TitreListeProfils = new TBVSkinPanelTitre(PanelGauche);
  TitreListeProfils->setObjectName("TitreListeProfils");
  TitreListeProfils->SetCaption(" " + fbuCle("FicBaseUtilisateurProfils"));
  ListeProfilsUtilisateurs = new TBVSkinListe(PanelGauche);
  ListeProfilsUtilisateurs->setObjectName("ListeProfilsUtilisateurs");
  ListeProfilsUtilisateurs->SetScrollBars(ssVertical);
  ListeProfilsUtilisateurs->SetFixedCols(0);
  TZoKStringList* interne = ListeProfilsUtilisateurs->ListeInterne();
  interne->SetDefaultRowHeight(fbuHauteurLigne);
  interne->SetColor(0xFFFFFF);
  interne->LibelleCreationCourt = fbuCle("FicBaseUtilisateurNouveau");
  interne->LibelleCreationLong = fbuCle("FicBaseUtilisateurCliquezCreer");
  // The model reads the base at once: it raises without a user base or a server profile.
  Etat = std::make_unique<TModeleAdministrationUtilisateurs>(administration, login, contexte,
                                                             static_cast<IEditeursAdministration&>(*this));
  ListeProfilsUtilisateurs->SetNombreNiveaux(Etat->Infos.NombreNiveaux);
  ListeProfilsUtilisateurs->SetNiveauCourant(Etat->Infos.NiveauCourant);
  ListeProfilsUtilisateurs->SetZoKOptions(Etat->LectureSeule ? TZoKOptions{0}
                                                              : TZoKOptions(AvecCreation | AvecSuppression |
                                                                            AvecModification | AvecDeplacement));
  DefinirColonnes();

  TBVSkinListe* l = ListeProfilsUtilisateurs;
  l->SurSelection = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      Etat->Selection(SelectionUnique());
      Rafraichir();
    });
  };
  l->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      const QPoint p = ListeProfilsUtilisateurs->ListeInterne()->mapFromGlobal(QCursor::pos());
      const TListCoord c = ListeProfilsUtilisateurs->CelluleAuPoint(p.x(), p.y(), ListeProfilsUtilisateurs->CalculerInfosDessin());
      if (ColonneDeGrille(c.X) == 1) {
        Etat->Clic(ColonneAdministration::Code, PositionDeRangee(c.Y));
        Rafraichir();
      }
    });
  };
  l->OnBoutonNiveauClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      Etat->BoutonNiveau(ListeProfilsUtilisateurs->NiveauCourant);
      Rafraichir();
    });
  };
  l->SurSuppression = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      Etat->Supprimer();
      Rafraichir();
    });
  };
  const auto requete = [this](bool modification) {
    return [this, modification](QWidget*, TListCoord c) {
      bool accepte = false;
      ProtegerGestionnaire([&] {
        const int n = ColonneDeGrille(c.X);
        accepte = n >= 1 && Etat->DemandeAutorisee(modification, static_cast<ColonneAdministration>(n - 1));
      });
      return accepte;
    };
  };
  l->SurRequeteSuppression = requete(false);
  l->SurRequeteModification = requete(true);
  l->SurRequeteCreation = [this](QWidget*, TListCoord) { return !Etat->LectureSeule; };
  l->SurRequeteDeplacement = [this](QWidget*, TListCoord) {
    bool accepte = false;
    ProtegerGestionnaire([&] { accepte = Etat->RequeteDeplacement(); });
    return accepte;
  };
  l->SurDeplacement = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    ProtegerGestionnaire([&] {
      const TListCoord c = ListeProfilsUtilisateurs->CelluleAuPoint(x, y, ListeProfilsUtilisateurs->CalculerInfosDessin());
      Etat->Deposer(PositionDeRangee(c.Y));
      Rafraichir();
    });
  };
  l->SurAccederCouleursFantome = [this](QWidget*, TColor& fond, TColor&) {
    const bool enDeplacement = ListeProfilsUtilisateurs->ListeInterne()->Activite() == TActiviteListe::GlisserDeplacer;
    const QPoint p = ListeProfilsUtilisateurs->ListeInterne()->mapFromGlobal(QCursor::pos());
    const TListCoord c = ListeProfilsUtilisateurs->CelluleAuPoint(p.x(), p.y(), ListeProfilsUtilisateurs->CalculerInfosDessin());
    switch (Etat->CouleurFantome(enDeplacement, PositionDeRangee(c.Y))) {
      case CouleurFantomeAdministration::Rouge: fond = clRed; break;
      case CouleurFantomeAdministration::Marine: fond = clNavy; break;
      case CouleurFantomeAdministration::Vert: fond = clGreen; break;
      case CouleurFantomeAdministration::Liste: break;
    }
  };
  l->SurAccederInfoFantome = [this](QWidget*, int, int) {
    const bool enDeplacement = ListeProfilsUtilisateurs->ListeInterne()->Activite() == TActiviteListe::GlisserDeplacer;
    return QString::fromStdString(Etat->InfoFantome(enDeplacement));
  };
  EditeurTexte = [this](ColonneAdministration colonne, int rangee, int longueur, QString& texte) {
    TypeToucheDeValidation touche = tvAucune;
    return EditerCelluleTexte(ListeProfilsUtilisateurs->ListeInterne(), 0, GrilleDeColonne(colonne), rangee, longueur, true, false, ToucheRetour, touche, texte);
  };
  EditeurMotDePasse = [this](int rangee, QString& texte) {
    TypeToucheDeValidation touche = tvAucune;
    return EditerMotDePasseCellule(ListeProfilsUtilisateurs->ListeInterne(), 0,
                                   GrilleDeColonne(ColonneAdministration::MotDePasse), rangee,
                                   static_cast<int>(LongueurMaxMotDePasse), false, ToucheRetour, touche, texte);
  };
  Rafraichir();
}

TFrameBaseUtilisateur::~TFrameBaseUtilisateur() = default;

void TFrameBaseUtilisateur::DefinirColonnes() {
  TBVSkinListe* l = ListeProfilsUtilisateurs;
  l->SupprimerColonnes();
  for (int i = 0; i < NombreColonnesAdministration; ++i) {
    const TColonneAdministrationDecl& d = ColonnesAdministration[i];
    const auto colonne = static_cast<ColonneAdministration>(i);
    TRappelEdition rappel;
    if (!Etat->LectureSeule)
      rappel = [this, colonne](TZoKCustomList*, int, int rangee, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ProtegerGestionnaire([&] {
          Etat->Editer(colonne, PositionDeRangee(rangee));
          Rafraichir();
        });
      };
    l->AjouterColonne(
        d.Nom, d.Largeur, TraduireOuCle(d.Titre), rappel,
        [this](TZoKCustomList*, int c, int r, TListZoKDrawState etat, TRect& rect) { PeindreCellule(c, r, etat, rect); },
        [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {},
        [this](TZoKCustomList*, int c, int, TListZoKDrawState, TRect& rect) { PeindreTitre(c, rect); });
  }
  // A click on the creation row edits the name of a new usage profile.
  l->SetOrdreColonne(2, 1);
}

int TFrameBaseUtilisateur::ColonneDeGrille(int colonne) const {
  return ListeProfilsUtilisateurs->NumeroColonneAffichee(colonne + 1);
}

int TFrameBaseUtilisateur::GrilleDeColonne(ColonneAdministration colonne) const {
  const int n = ListeProfilsUtilisateurs->NumeroColonne(ColonnesAdministration[static_cast<int>(colonne)].Nom);
  return ListeProfilsUtilisateurs->GetRangColonneAffichee(n) - 1;
}

int TFrameBaseUtilisateur::RangeeDePosition(std::int32_t position) const {
  return ListeProfilsUtilisateurs->FixedRows() + position - 1;
}

std::int32_t TFrameBaseUtilisateur::PositionDeRangee(int rangee) const {
  const int fixes = ListeProfilsUtilisateurs->FixedRows();
  if (!Etat->LectureSeule && rangee == fixes - 1) return 0;  // the creation row
  const int p = rangee - fixes + 1;
  return p >= 1 && p <= Etat->NombreLignes ? p : -1;
}

std::int32_t TFrameBaseUtilisateur::SelectionUnique() const {
  if (ListeProfilsUtilisateurs->NombreLignesSelectionnees() != 1) return 0;
  const auto p = static_cast<std::int32_t>(ListeProfilsUtilisateurs->LigneSelectionnee(1));
  return p >= 1 && p <= Etat->NombreLignes ? p : 0;
}

void TFrameBaseUtilisateur::Rafraichir() {
  TBVSkinListe* l = ListeProfilsUtilisateurs;
  const int fixes = Etat->LectureSeule ? 1 : 2;
  l->SetRowCount(std::max(l->RowCount(), fixes + 1));
  l->SetFixedRows(fixes);
  l->InitialiserLignes(Etat->NombreLignes, 0, l->GetLigneHaut());
  l->ViderSelection();
  if (Etat->PositionSelectionnee != 0) {
    l->SelectionnerLigne(Etat->PositionSelectionnee);
    if (Etat->MontrerSelection) l->MontrerSelection();
  }
  l->Invalidate();
}

void TFrameBaseUtilisateur::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  PanelGauche->setGeometry(0, 0, LargeurPanelGauche, height());
  TitreListeProfils->setGeometry(0, 0, LargeurPanelGauche, fbuHauteurTitre);
  ListeProfilsUtilisateurs->setGeometry(0, fbuHauteurTitre + fbuEcart, LargeurPanelGauche,
                                        std::max(0, height() - fbuHauteurTitre - fbuEcart));
}

FinEditionAdministration TFrameBaseUtilisateur::Fin(bool accepte) const {
  if (accepte) return FinEditionAdministration::Acceptee;
  const TContexteKit* kit = ContexteKit();
  return kit != nullptr && (kit->FinSaisie & static_cast<TFinSaisie>(TMarqueFinSaisie::Quitte)) != 0
             ? FinEditionAdministration::Quittee
             : FinEditionAdministration::Annulee;
}

FinEditionAdministration TFrameBaseUtilisateur::EditerTexte(ColonneAdministration colonne, std::int32_t position,
                                                            int longueur, std::string& texte) {
  QString t = QString::fromStdString(texte);
  const bool accepte = EditeurTexte && EditeurTexte(colonne, position == 0 ? ListeProfilsUtilisateurs->FixedRows() - 1
                                                                           : RangeeDePosition(position),
                                                    longueur, t);
  if (accepte) texte = t.left(longueur).toStdString();
  return Fin(accepte);
}

FinEditionAdministration TFrameBaseUtilisateur::EditerMotDePasse(std::int32_t position, TMotDePasseSaisi& saisi) {
  // The editor starts empty: a password is never read back.
  QString t;
  const bool accepte = EditeurMotDePasse && EditeurMotDePasse(RangeeDePosition(position), t);
  if (accepte) {
    QByteArray octets = t.left(static_cast<int>(LongueurMaxMotDePasse)).toUtf8();
    saisi.Definir(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    sodium_memzero(octets.data(), static_cast<std::size_t>(octets.size()));
  }
  t.fill(QChar(u' '));
  return Fin(accepte);
}

void TFrameBaseUtilisateur::PeindreTitre(int colonne, TRect& rect) {
  QPainter* p = ListeProfilsUtilisateurs->Canevas();
  const int n = ColonneDeGrille(colonne);
  if (p == nullptr || n < 1 || n > NombreColonnesAdministration) return;
  p->save();
  QFont police = p->font();
  police.setBold(true);
  p->setFont(police);
  p->setPen(VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, 2, 0, fbuCle(ColonnesAdministration[n - 1].Titre), DT_CENTER | DT_WORDBREAK);
  p->restore();
}

void TFrameBaseUtilisateur::PeindreCellule(int colonne, int rangee, TListZoKDrawState etat, TRect& rect) {
  QPainter* p = ListeProfilsUtilisateurs->Canevas();
  const int n = ColonneDeGrille(colonne);
  const std::int32_t position = PositionDeRangee(rangee);
  if (p == nullptr || n < 1 || n > NombreColonnesAdministration || position < 1) return;
  const TCelluleAdministration c = Etat->Cellule(static_cast<ColonneAdministration>(n - 1), position);
  const bool choisie = (etat & gdSelected) != 0;
  p->save();
  if (!choisie) {
    TColor fond = ListeProfilsUtilisateurs->ListeInterne()->Color();
    switch (c.Couleur) {
      case GenreCouleurAdministration::ModifiableProfil: fond = fbuModifiableProfil; break;
      case GenreCouleurAdministration::ModifiableUtilisateur: fond = fbuModifiableUtilisateur; break;
      case GenreCouleurAdministration::ModifiableAutre: fond = fbuModifiableAutre; break;
      case GenreCouleurAdministration::Normale: break;
    }
    if (c.Image == ImageCelluleAdministration::AjoutItem) fond = 0xFFFFFF;
    p->fillRect(VersQRect(rect), VersQColor(fond));
  }
  if (c.Image != ImageCelluleAdministration::Aucune) {
    const QImage image = ImageParNom(c.Image == ImageCelluleAdministration::Verrou ? "VerrouRougePetit" : "+AjoutItem");
    p->drawImage(QPoint(rect.Left + (rect.Largeur() - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2),
                 image);
  }
  if (!c.Texte.empty()) {
    QFont police = p->font();
    if (n - 1 == static_cast<int>(ColonneAdministration::MotDePasse)) police.setFamily(QStringLiteral("Liberation Sans"));
    police.setBold(c.Gras);
    police.setItalic(c.Italique);
    p->setFont(police);
    p->setPen(VersQColor(choisie ? clHighlightText : c.TexteBlanc ? clWhite : clBlack));
    DessinerTexteCelluleSansFond(*p, rect, 2, 0, QString::fromStdString(c.Texte),
                                 DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | (c.Centre ? DT_CENTER : 0));
  }
  p->restore();
}

// ---------------------------------------------------------------------------
// The dialog

TFicheBaseUtilisateur::TFicheBaseUtilisateur(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheBaseUtilisateur::~TFicheBaseUtilisateur() = default;

void TFicheBaseUtilisateur::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TFicheBaseUtilisateur*>(fenetre);
  f->setObjectName("FicheBaseUtilisateur");
  f->SetAide(false);
  f->SetConfiguration(false);
  f->SetFermer(true);
  f->SetCaption(fbuCle("FicBaseUtilisateurTitre"));
  f->SetClientWidth(fbuLargeur);
  f->SetClientHeight(fbuHauteur);
  const QRect c = f->contentsRect();
  // One work group, one tab, one display that hosts the frame.
  f->GroupeDeTravail = std::make_unique<TGroupeDeTravail>("PRNCP");
  f->GroupeDeTravail->SetJeuxCouleurs(JeuCouleursPredefini(1));
  auto onglet = std::make_unique<TOnglet>("ADMIN");
  onglet->Libelle = onglet->LibelleCourt = fbuCle("FicBaseUtilisateurTitre");
  TOnglet* o = onglet.get();
  if (f->GroupeDeTravail->Onglets()->Ajouter(o) >= 0) (void)onglet.release();
  auto affichage = std::make_unique<TAffichage>("ADMINLISTE");
  affichage->Libelle = affichage->LibelleCourt = fbuCle("FicBaseUtilisateurProfils");
  affichage->Aide = fbuCle("FicBaseUtilisateurAfficherProfils");
  affichage->RemplacerImage(new QImage(ImageParNom("AffichageListe")));
  TAffichage* a = affichage.get();
  if (o->Affichages()->Ajouter(a) >= 0) (void)affichage.release();
  f->GroupeDeTravail->Onglets()->SetCourant(o);
  o->Affichages()->SetCourant(a);
  f->ControleOnglets = new TBVControleOngletsEtAffichages(f);
  f->ControleOnglets->setObjectName("ControleOnglets");
  f->ControleOnglets->SetHauteurOnglet(fbuHauteurOnglets - 2);
  f->ControleOnglets->Chevauchement = 0;
  f->ControleOnglets->RayonCourbure = 7;
  f->ControleOnglets->CouleurNonSelectionne = clSilver;
  f->ControleOnglets->setGeometry(c.left(), c.top(), fbuLargeur, fbuHauteurOnglets);
  f->ControleOnglets->AffecterOnglets(f->GroupeDeTravail->Onglets());
  f->ControleOnglets->OnQueryPageActivate = [f](QWidget*, TObjetAffichage*, bool& activer) {
    activer = f->AutoriserChangementAffichage();
  };
  f->ControleOnglets->OnAffichageActivate = [f](QWidget*, TObjetAffichage*) {
    ProtegerGestionnaire([f] { f->ActiverAffichage(); });
  };
  f->SkinPanelArrondi = new TBVPanelArrondi(f);
  f->SkinPanelArrondi->setObjectName("SkinPanelArrondi");
  f->SkinPanelArrondi->setGeometry(c.left() + 8, c.top() + fbuHauteurOnglets, fbuLargeur - 16,
                                   fbuHauteur - fbuHauteurOnglets - 8 - fbuHauteurBouton - 8);
  f->BtnFermer = new TBVbsSkinButton(f);
  f->BtnFermer->setObjectName("BtnFermer");
  f->BtnFermer->UseSkinSize = false;
  f->BtnFermer->Cancel = true;
  f->BtnFermer->SetCaption(fbuCle("WinConstFermer"));
  f->BtnFermer->setGeometry(c.left() + fbuLargeur - 8 - fbuBouton, c.top() + fbuHauteur - 8 - fbuHauteurBouton, fbuBouton,
                            fbuHauteurBouton);
  f->BtnFermer->OnClick = [f](QWidget*) {
    f->ModalResult = 2;
    f->hide();
  };
}

TFicheBaseUtilisateur* TFicheBaseUtilisateur::Creer(IAdmininistrationBaseUtilisateur* administration,
                                                    const TLoginUtilisateur& login, TContexteApplication* contexte) {
  EnregistrerConstructeurFenetreArrondie("TFicheBaseUtilisateur", &TFicheBaseUtilisateur::Concevoir);
  auto* f = CreerFenetreArrondie<TFicheBaseUtilisateur>();
  if (administration != nullptr && administration->Index() != SlotApplication)
    f->SetCaption(fbuCle("FicBaseUtilisateurTitreBase"));
  f->Administration = administration;
  f->Login = &login;
  f->Contexte = contexte;
  try {
    f->ActiverAffichage();
  } catch (...) {
    delete f;
    throw;
  }
  return f;
}

void TFicheBaseUtilisateur::ActiverAffichage() {
  delete Cadre;
  Cadre = nullptr;
  try {
    Cadre = new TFrameBaseUtilisateur(SkinPanelArrondi, Administration, *Login, Contexte);
  } catch (...) {
    ControleOnglets->update();
    throw;
  }
  const QRect zone = SkinPanelArrondi->rect();
  Cadre->setGeometry(fbuRayon, 0, zone.width() - 2 * fbuRayon, zone.height() - fbuRayon);
  Cadre->show();
}

bool TFicheBaseUtilisateur::AutoriserChangementAffichage() {
  if (!SaisieOuverte()) return true;
  (void)TerminerSaisieEnCours(true);
  return false;
}

void TFicheBaseUtilisateur::Actualiser() {
  try {
    if (Cadre != nullptr) Cadre->Rafraichir();
  } catch (...) {
  }
}

bool AfficherAdministrationUtilisateurs(IAdmininistrationBaseUtilisateur* administration, const TLoginUtilisateur& login,
                                        TContexteApplication* contexte) {
  try {
    std::unique_ptr<TFicheBaseUtilisateur> f(TFicheBaseUtilisateur::Creer(administration, login, contexte));
    (void)f->Executer();
    return true;
  } catch (const std::exception& e) {
    (void)AfficherMessageDonnees(contexte, e.what(), GenreMessageInformation, BoutonsMessageOk);
    return false;
  }
}

}  // namespace brevanor
