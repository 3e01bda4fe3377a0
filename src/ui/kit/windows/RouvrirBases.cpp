/*
 * Keeps the menu of recently opened bases and the small window that sets how many are listed.
 * CreerMenuRouvrir builds hidden items, and MettreAJourMenuRouvrir must then run to fill and show
 * them from the recent list. That pass leaves out files it finds inaccessible and, if there were
 * some, rewrites the list without gaps. List, file probe and callbacks come from ServicesRouvrir,
 * which needs a kit context. An item's "Base" property links it to its place in the list.
 */
#include "ui/kit/windows/RouvrirBases.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStorageInfo>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

QString Traduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

// A single space counts as empty because that is what the compaction below writes into freed
// places.
bool EstVide(const QString& chemin) { return chemin.isEmpty() || chemin == QLatin1String(" "); }

const char* const DossiersSupports[] = {"/media/", "/mnt/", "/run/media/"};

bool SousDossier(const QString& chemin, const QString& racine) {
  if (racine == QLatin1String("/")) return chemin.startsWith(QLatin1Char('/'));
  // The slash is added before comparing so that "/mediatheque" does not pass for a folder under
  // "/media".
  return chemin == racine || chemin.startsWith(racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/'));
}

class TSondeSysteme : public ISondeFichiers {
 public:
  std::vector<TMontage> Montages() const override {
    std::vector<TMontage> m;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
      if (!v.isValid() || !v.isReady()) continue;
      TMontage x{v.rootPath(), false};
      // Volumes under /mnt are not marked removable, though DossiersSupports lists that folder for
      // the search of a path's mount.
      for (const char* d : {"/media", "/run/media"})
        if (SousDossier(x.Racine, QString::fromLatin1(d))) x.Amovible = true;
      m.push_back(x);
    }
    return m;
  }
  // A folder of that name does not count as a base.
  bool Existe(const QString& chemin) const override { return QFileInfo(chemin).isFile(); }
};

}  // namespace

ISondeFichiers& SondeFichiersSysteme() {
  static TSondeSysteme sonde;
  return sonde;
}

TServicesRouvrir& ServicesRouvrir() {
  TContexteKit* contexte = ContexteKit();
  if (contexte == nullptr) throw std::logic_error("ServicesRouvrir: no kit context");
  if (!contexte->ServicesRouvrir) contexte->ServicesRouvrir = std::make_shared<TServicesRouvrir>();
  return *contexte->ServicesRouvrir;
}

// Answers the deepest mount holding the path, as a pointer into the given vector, which must
// outlive it. With "/" and "/media/usb" mounted, "/media/usb/a.db" gives "/media/usb". If that
// volume is absent the answer is null and not "/", so an unplugged support is not mistaken for a
// deleted file. A path that does not start with a slash also gives null.
const TMontage* MontageDuChemin(const std::vector<TMontage>& montages, const QString& chemin) {
  if (!chemin.startsWith(QLatin1Char('/'))) return nullptr;
  QString support;
  for (const char* d : DossiersSupports)
    if (chemin.startsWith(QLatin1String(d))) support = QString::fromLatin1(d);
  const TMontage* meilleur = nullptr;
  for (const TMontage& m : montages) {
    if (!SousDossier(chemin, m.Racine)) continue;
    if (!support.isEmpty() && !SousDossier(m.Racine, support.chopped(1))) continue;
    // The mount must lie below the support folder: "/media" itself has 6 characters, not more than
    // 7 - 1, and is passed over.
    if (!support.isEmpty() && m.Racine.size() <= support.size() - 1) continue;
    if (!meilleur || m.Racine.size() > meilleur->Racine.size()) meilleur = &m;
  }
  return meilleur;
}

// A removable volume answers false without the file being looked for.
bool FichierAccessible(const ISondeFichiers& sonde, const TMontage& montage, const QString& chemin) {
  if (montage.Amovible) return false;
  return sonde.Existe(chemin);
}

QString LegendeBase(int position, int nombreBases, const QString& chemin) {
  QString affiche = chemin;
  // Menus take a single ampersand as a shortcut mark. Position 3 of 12 with "/b/R&D.db" gives " 3:
  // /b/R&&D.db", the leading space lining it up with two-digit positions.
  affiche.replace(QLatin1Char('&'), QLatin1String("&&"));
  const QString legende = QString::number(position) + QLatin1String(":  ") + affiche;
  return (nombreBases >= 10 && position <= 9) ? QLatin1Char(' ') + legende : legende;
}

int BaseDeItem(const QAction* item) { return item ? item->property("Base").toInt() : 0; }

void CreerMenuRouvrir(TSlotsRouvrir& emplacements, QMenu* parent) {
  for (QPointer<QAction>& s : emplacements) {
    // Slots are filled without gaps, so the first null one ends the old menu. Deleting an action
    // also takes it out of its menu.
    if (!s) break;
    delete s.data();
    s = nullptr;
  }
  IBasesRecentes* bases = ServicesRouvrir().Bases;
  // At least one item is made whenever a list exists, even for a count of 0. The slots must have
  // room for this number plus two, the separator and the settings item.
  const int nombre = bases ? std::clamp(bases->NombreBases(), 1, NombreMaxBases) : 0;
  int suivant = 0;
  for (int i = 1; i <= nombre; ++i) {
    auto* a = new QAction(parent);
    a->setProperty("Base", i);
    a->setVisible(false);
    QObject::connect(a, &QAction::triggered, a, [a] {
      // The number is read at the click and not captured from the loop, because an update can give
      // the item another base.
      const int base = BaseDeItem(a);
      if (ServicesRouvrir().SurRouvrirBase)
        ProtegerGestionnaire([base] { ServicesRouvrir().SurRouvrirBase(base); });
    });
    parent->addAction(a);
    emplacements[suivant++] = a;
  }
  if (suivant > 0) emplacements[suivant++] = parent->addSeparator();
  QAction* reglage = parent->addAction(Traduit("ReouvertureBasesParametrage") + QLatin1String("..."));
  QObject::connect(reglage, &QAction::triggered, reglage, [] { ProtegerGestionnaire(&TFicheNombreBases::Parametrer); });
  emplacements[suivant] = reglage;
}

// Position a walks the list and p is the next free slot. With A, a missing B, C and D, slots 1 to
// 3 show A, C and D with "Base" 1, 3 and 4, and p ends at 4. Compaction then writes A, C, D and a
// blank, and renumbers the items 1 to 3.
void MettreAJourMenuRouvrir(TSlotsRouvrir& emplacements) {
  IBasesRecentes* bases = ServicesRouvrir().Bases;
  if (!bases) return;
  const ISondeFichiers& sonde = ServicesRouvrir().Sonde ? *ServicesRouvrir().Sonde : SondeFichiersSysteme();
  const std::vector<TMontage> montages = sonde.Montages();  // read once
  const int nombre = std::clamp(bases->NombreBases(), 1, NombreMaxBases);
  // A base item of the slot (the separator and the settings item are none: a count changed
  // without rebuilding the menu never renames them).
  auto slot = [&](int i) -> QAction* {
    QAction* a = i >= 1 && i <= nombre ? emplacements[i - 1].data() : nullptr;
    return a && BaseDeItem(a) > 0 ? a : nullptr;
  };
  int p = 1;
  bool compacter = false;
  for (int a = 1; a <= nombre; ++a) {
    const QString chemin = bases->LireBaseRecente(a);
    const TMontage* montage = EstVide(chemin) ? nullptr : MontageDuChemin(montages, chemin);
    // A path on no known mount is shown without a check, which keeps bases of an unplugged support
    // in the list.
    if (!EstVide(chemin) && (!montage || FichierAccessible(sonde, *montage, chemin))) {
      if (QAction* s = slot(p)) {
        s->setText(LegendeBase(p, nombre, chemin));
        s->setData(chemin);  // compaction reads the path here, never from the caption
        s->setProperty("Base", a);
        s->setVisible(true);
      }
      ++p;
    } else {
      // p never exceeds a, so the slots filled in this pass lie before a and this cannot hide one
      // of them.
      if (QAction* s = slot(a)) s->setVisible(false);
      // Only a path judged inaccessible triggers the rewrite; blank places alone leave the stored
      // list as it is.
      if (!EstVide(chemin)) compacter = true;
    }
  }
  if (!compacter) return;
  for (int n = 1; n <= nombre; ++n) {
    QAction* s = slot(n);
    if (n < p && s) {
      bases->EcrireBaseRecente(n, s->data().toString());
      // The items still carried their old places, and after the rewrite a click must name the new
      // one.
      s->setProperty("Base", n);
    } else {
      bases->EcrireBaseRecente(n, QStringLiteral(" "));
      if (s) {
        s->setVisible(false);
        s->setText(QString());
        s->setData(QVariant());
      }
    }
  }
}

// --- Settings window --------------------------------------------------------------------------

TFicheNombreBases::TFicheNombreBases(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheNombreBases* TFicheNombreBases::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheNombreBases", &TFicheNombreBases::Concevoir);
  return CreerFenetreArrondie<TFicheNombreBases>(nullptr);
}

void TFicheNombreBases::Concevoir(TBVCustomFormArrondie* fenetre) {
  // Another class of window gives null here and is left undrawn.
  auto* f = dynamic_cast<TFicheNombreBases*>(fenetre);
  if (f) f->Dessiner();
}

void TFicheNombreBases::Dessiner() {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Traduit("ReouvertureBasesParametrage"));
  SetClientWidth(334);
  SetClientHeight(85);
  PanelNombreBases = new QWidget(this);
  PanelNombreBases->setFont(PoliceKit(QStringLiteral("Arial"), 9));
  {
    QFont f = PanelNombreBases->font();
    f.setPixelSize(12);
    PanelNombreBases->setFont(f);
  }
  PanelNombreBases->setGeometry(contentsRect());
  LabelNombreBases = new TBVLabel(PanelNombreBases);
  LabelNombreBases->SetCaption(Traduit("ReouvertureBasesNBPrecedentesBases"));
  LabelNombreBases->SetAutoSize(true);
  LabelNombreBases->move(10, 14);
  ComboNombreBases = new TBVbsSkinComboBox(PanelNombreBases);
  ComboNombreBases->resize(54, ComboNombreBases->height());
  // Each control is placed from the width of the one before, so the translated caption and the
  // automatic size must be set first.
  ComboNombreBases->move(LabelNombreBases->x() + LabelNombreBases->width() + 6, 10);
  LabelAfficherMenuRouvrir = new TBVLabel(PanelNombreBases);
  LabelAfficherMenuRouvrir->SetCaption(Traduit("ReouvertureBasesAfficherMenuRouvrir"));
  LabelAfficherMenuRouvrir->SetAutoSize(true);
  LabelAfficherMenuRouvrir->move(ComboNombreBases->x() + 60, 14);
  auto bouton = [this](const char* cle, int resultat) {
    auto* b = new TBVbsSkinButton(PanelNombreBases);
    b->resize(75, 26);
    b->SetCaption(Traduit(cle));
    b->ModalResult = resultat;
    b->SetGroupeAlignement(gaJustifieDroite);
    b->SetGroupeAlignementIndex(1);
    return b;
  };
  BtnAnnuler = bouton("ReouvertureBasesAnnuler", 2);
  BtnAnnuler->Cancel = true;
  BtnValider = bouton("ReouvertureBasesValider", 1);
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnValider->OnClick = [this](QWidget*) {
    // The count is saved before the window hides and before the result is set to 1.
    BtnValiderClick();
    ModalResult = 1;
    hide();
  };
  QObject::connect(ComboNombreBases, &QComboBox::currentIndexChanged, this, [this] { MettreAJourBoutons(); });
  // Buttons sit 8 pixels from the right and bottom edges: Annuler at x 251, Valider at 172,
  // leaving 4 pixels between them, both at y 51.
  const int droite = 334 - 8, haut = 85 - 26 - 8;
  BtnAnnuler->setGeometry(droite - 75, haut, 75, 26);
  BtnValider->setGeometry(droite - 150 - 4, haut, 75, 26);
}

void TFicheNombreBases::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  PanelNombreBases->setGeometry(contentsRect());
  // Clearing and refilling would fire currentIndexChanged at passing indexes. Signals stay
  // blocked, and the buttons are updated once by hand at the end.
  const QSignalBlocker bloque(ComboNombreBases);
  ComboNombreBases->clear();
  for (int i = 1; i <= NombreMaxBases; ++i) ComboNombreBases->addItem(QString::number(i));
  IBasesRecentes* bases = ServicesRouvrir().Bases;
  ComboNombreBases->setCurrentIndex((bases ? std::clamp(bases->NombreBases(), 1, NombreMaxBases) : 1) - 1);
  MettreAJourBoutons();
}

void TFicheNombreBases::MettreAJourBoutons() {
  IBasesRecentes* bases = ServicesRouvrir().Bases;
  const int actuel = bases ? bases->NombreBases() : 0;
  // Index 0 stands for one base, hence the + 1. Valider is disabled while the choice equals the
  // stored count, and the focus goes to the button that is useful.
  if (ComboNombreBases->currentIndex() + 1 == actuel) {
    BtnValider->SetEnabled(false);
    BtnAnnuler->setFocus();
  } else {
    BtnValider->SetEnabled(true);
    BtnAnnuler->SetCaption(Traduit("ReouvertureBasesAnnuler"));
    BtnValider->setFocus();
  }
}

void TFicheNombreBases::BtnValiderClick() {
  IBasesRecentes* bases = ServicesRouvrir().Bases;
  // The index is -1 when nothing is selected, which would otherwise save a count of 0.
  if (!bases || ComboNombreBases->currentIndex() < 0) return;
  bases->EnregistrerNombreBases(ComboNombreBases->currentIndex() + 1);
  // Called after the saving, so a handler that rebuilds the menu reads the new count.
  if (ServicesRouvrir().SurNombreBasesChange) ServicesRouvrir().SurNombreBasesChange();
}

void TFicheNombreBases::Parametrer() {
  // The window has no owner widget; this pointer frees it once Executer returns, or if something
  // throws before.
  std::unique_ptr<TFicheNombreBases> f(Creer());
  if (ServicesRouvrir().DonneesSkinApplication)
    if (TBVbsSkinData* d = ServicesRouvrir().DonneesSkinApplication()) f->SetBVSkinData(d);
  f->Executer();
}

}  // namespace brevanor
