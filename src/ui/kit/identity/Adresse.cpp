/*
 * Builds two skinned panels for a postal address, one to edit it and one to show it. In both, the
 * texts are kept apart from the widgets, and setters store a value, then refresh the widgets.
 * Sizes and places come from the functions of the adresses namespace: each Positionner measures
 * fonts and labels, keeps the returned layout in DispositionCourante and places the widgets from
 * it. Visibility must be settled before that layout, so the code that changes it calls Positionner
 * last. User input comes back through event filters, combo signals and button clicks, and is
 * reported by the optional Sur... handlers, each tested before it is called.
 */
#include "ui/kit/identity/Adresse.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/AdresseUtilitaires.h"
#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_AdrAdresse{"BVSkinPanelAdresse_RS_Adresse", "Adresse"};
constexpr TChaineDeRessource RS_AdrCodePostal{"BVSkinPanelAdresse_RS_CodePostal", "Code Postal"};
constexpr TChaineDeRessource RS_AdrVille{"BVSkinPanelAdresse_RS_Ville", "Ville"};
constexpr TChaineDeRessource RS_AdrPays{"BVSkinPanelAdresse_RS_Pays", "Pays"};
constexpr TChaineDeRessource RS_AdrTroisPoints{"BVSkinPanelAdresse_RS_TroisPoints", "..."};
constexpr TChaineDeRessource RS_AdrAucuneAdresse{"BVSkinPanelAdresse_RS_AucuneAdresse", "Aucune adresse renseignée"};
// Stored as the town or country text itself when a choice ends with no entry selected in the
// combo, so readers of the text can meet these words instead of an empty string.
constexpr TChaineDeRessource RS_AdrVilleVide{"BVSkinPanelAdresse_RS_VilleVide", "Aucune"};
constexpr TChaineDeRessource RS_AdrPaysVide{"BVSkinPanelAdresse_RS_PaysVide", "Aucun"};
// Sample address that the display panel holds from its construction until a setter or Vider
// replaces it.
constexpr TChaineDeRessource RS_AdrExempleLigne1{"BVSkinPanelAdresse_RS_ExempleLigne1", "Collège Jean Moulin"};
constexpr TChaineDeRessource RS_AdrExempleLigne2{"BVSkinPanelAdresse_RS_ExempleLigne2", "12 rue des Écoles"};
constexpr TChaineDeRessource RS_AdrExempleLigne3{"BVSkinPanelAdresse_RS_ExempleLigne3", "BP 42"};
constexpr TChaineDeRessource RS_AdrExempleCodePostal{"BVSkinPanelAdresse_RS_ExempleCodePostal", "69003"};
constexpr TChaineDeRessource RS_AdrExempleVille{"BVSkinPanelAdresse_RS_ExempleVille", "Lyon"};
constexpr TChaineDeRessource RS_AdrExemplePays{"BVSkinPanelAdresse_RS_ExemplePays", "France"};

constexpr int CurseurDoubleClic = 1;

QString enQ(const std::string& s) { return QString::fromStdString(s); }
QString ressource(const TChaineDeRessource& rs) { return enQ(TexteRessource(rs)); }

// setGeometry counts from the parent's corner, so the zone of a label or field must be relative to
// its inner block, not to the whole panel.
void placer(QWidget* w, const adresses::TZone& z) { w->setGeometry(z.X, z.Y, z.Largeur, z.Hauteur); }

// The width of n letters "W" in a font.
int largeurCaracteres(const QFont& police, std::uint32_t n) {
  // The count is capped at 255 before the string is built, so a very large length cannot ask for a
  // huge string: 300 gives the width of 255 letters. W is among the widest letters, which makes
  // the result a generous width for n ordinary characters.
  return TBVRetaillageObjet::LargeurTexte(police, QString(static_cast<int>(std::min<std::uint32_t>(n, 255)), 'W'));
}

// An inner block: the look of its parent, no text, no bevel, no border.
TBVSkinPanel* blocInterieur(QWidget* parent) {
  // The Qt parent owns the block and deletes it; the raw pointers kept by the panels are only for
  // access.
  auto* p = new TBVSkinPanel(parent);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetBorderWidth(0);
  p->Caption.clear();
  return p;
}

// A label owned by its parent. Word wrap makes its height depend on the width it is given, which
// is why the layouts ask for HauteurNaturelle(width) through a callback instead of one fixed
// height.
TBVLabel* libelleAdresse(QWidget* parent, const QString& texte) {
  auto* l = new TBVLabel(parent);
  l->setWordWrap(true);
  l->SetCaption(texte);
  return l;
}

// A line of the address (or the postal code) shown as its text at the left of the edit zone.
class TLigneAdresseEdition : public TBVbsSkinPanelEdit {
 public:
  using TBVbsSkinPanelEdit::TBVbsSkinPanelEdit;

 protected:
  // Draws the whole field without calling the base class: white ground, frame in the skin's dark
  // colour, then the text. Without a skin, the colours come from predefined set 0.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    TBVbsSkinData* d = GetBVSkinData();
    const TJeuxCouleurs jeu = d ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
    p.fillRect(rect(), Qt::white);
    p.setPen(VersQColor(jeu.Foncee));
    // A Qt outline one pixel wide covers one pixel more than the size given, hence the -1: a field
    // 100 wide is framed on columns 0 to 99 and the right edge stays visible.
    p.drawRect(0, 0, width() - 1, height() - 1);
    if (Caption.isEmpty()) return;
    p.setFont(font());
    p.setPen(Qt::black);
    // The same zone is handed to the text editor in EditerChamp, so the text at rest lies where it
    // is edited. A zone from 10 to 60 gives a text box starting at 11 and 48 wide, one pixel in
    // from each side.
    const TRect z = ZoneEdition(0);
    p.drawText(QRect(z.Left + 1, z.Top - 1, z.Right - z.Left - 2, z.Bottom - z.Top), Qt::AlignLeft | Qt::AlignVCenter,
               Caption);
  }
};

// The face of a "..." button without picture, in the flat button's five looks (normal,
// disabled, pressed, down, hot) of 18 x 20 pixels each.
QImage faceBoutonChoix() {
  // The five looks lie side by side in one strip, look i starting at x = i * 18: the pressed look
  // (i = 2) covers columns 36 to 53. The order of the colours in fonds must follow the order of
  // the looks; only the disabled one (i = 1) has a paler frame.
  constexpr int l = adresses::LargeurBoutonChoix, h = adresses::HauteurCombo;
  QImage bande(5 * l, h, QImage::Format_ARGB32);
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  const QColor fonds[] = {QColor(240, 240, 240), QColor(236, 236, 236), QColor(214, 214, 214), QColor(222, 222, 222),
                          QColor(252, 252, 252)};
  for (int i = 0; i < 5; ++i) {
    p.fillRect(i * l, 0, l, h, fonds[i]);
    p.setPen(i == 1 ? QColor(190, 190, 190) : QColor(140, 140, 140));
    p.drawRect(i * l, 0, l - 1, h - 1);
  }
  return bande;
}

}  // namespace

// --- The edit panel -------------------------------------------------------------------------

TBVSkinPanelAdresseEdition::TBVSkinPanelAdresseEdition(QWidget* parent)
    : TBVCustomSkinPanel(parent), TLongueursAdresse(17, 17) {
  MiseAJour = true;
  Caption.clear();
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBorderWidth(0);
  GestionActivation = true;
  LignesAdresse.resize(NombreLignes);
  PanneauAdresse = blocInterieur(this);
  LibelleAdresse = libelleAdresse(PanneauAdresse, ressource(RS_AdrAdresse));
  // The maximum number of fields is made at once, whatever NombreLignes is. Changing the number of
  // lines then only shows or hides fields, and LignesEdition[0] exists even with no line shown,
  // which the font and height measures rely on.
  for (std::uint32_t i = 0; i < adresses::NombreMaxLignesAdresse; ++i) {
    auto* e = new TLigneAdresseEdition(PanneauAdresse);
    e->installEventFilter(this);
    LignesEdition.push_back(e);
  }
  PanneauRangee = blocInterieur(this);
  PanneauCodePostal = blocInterieur(PanneauRangee);
  LibelleCodePostal = libelleAdresse(PanneauCodePostal, ressource(RS_AdrCodePostal));
  EditionCodePostal = new TLigneAdresseEdition(PanneauCodePostal);
  EditionCodePostal->installEventFilter(this);
  PanneauVille = blocInterieur(PanneauRangee);
  LibelleVille = libelleAdresse(PanneauVille, ressource(RS_AdrVille));
  ComboVilles = new TBVbsSkinComboBox(PanneauVille);
  BoutonChoixVille = new TBVFlatBoutonImage(PanneauVille);
  PanneauPays = blocInterieur(this);
  LibellePays = libelleAdresse(PanneauPays, ressource(RS_AdrPays));
  ComboDesPays = new TBVbsSkinComboBox(PanneauPays);
  BoutonChoixPays = new TBVFlatBoutonImage(PanneauPays);
  // activated is emitted when the user picks an entry, not when setCurrentIndex is called, so the
  // setters can move the selection without reporting a change. The combo is also the context
  // object, which ends the connection when it is destroyed.
  QObject::connect(ComboVilles, &QComboBox::activated, ComboVilles, [this](int) {
    ProtegerGestionnaire([this] { ChoixVilleFait(); });
  });
  QObject::connect(ComboDesPays, &QComboBox::activated, ComboDesPays, [this](int) {
    ProtegerGestionnaire([this] { ChoixPaysFait(); });
  });
  BoutonChoixVille->OnClick = [this] { Choisir(true); };
  BoutonChoixPays->OnClick = [this] { Choisir(false); };
  // Comes after the fields and buttons are made, because AppliquerImageBouton reads the font of
  // LignesEdition[0].
  DefinirImageBoutons(nullptr);
  MettreAJourVisibilite();
  Positionner();
  MiseAJour = false;
}

// The number is bounded first, and the test is made on the bounded value: a request that comes
// back to the current number keeps the texts. A real change empties all the lines, even those that
// would still fit.
void TBVSkinPanelAdresseEdition::SetNbLignesAdresse(std::uint32_t n) {
  n = adresses::BornerNombreLignes(n);
  if (n == NombreLignes) return;
  NombreLignes = n;
  LignesAdresse.assign(NombreLignes, std::string());
  AfficherLignes();
  MettreAJourVisibilite();
}

void TBVSkinPanelAdresseEdition::SetAvecPays(bool v) {
  if (v == AvecBlocPays) return;
  AvecBlocPays = v;
  MettreAJourVisibilite();
}

void TBVSkinPanelAdresseEdition::SetAvecVille(bool v) {
  if (v == AvecRangeeVille) return;
  AvecRangeeVille = v;
  MettreAJourVisibilite();
}

std::string TBVSkinPanelAdresseEdition::IemeAdresse(std::uint32_t i) const {
  return adresses::IemeAdresse(LignesAdresse, i);
}

// Lines are numbered from 1, as the tags of EditerChamp are. A value set here is displayed but not
// reported; SurIemeAdresseChanged is called only after an edit by the user.
void TBVSkinPanelAdresseEdition::SetIemeAdresse(std::uint32_t i, const std::string& valeur) {
  adresses::DefinirIemeAdresse(LignesAdresse, i, valeur);
  AfficherLignes();
}

// Goes through all the fields, not only the stored lines, so that a field beyond the last line is
// blanked instead of keeping an old text. With 3 lines stored, fields 0 to 2 take their texts and
// the others become empty.
void TBVSkinPanelAdresseEdition::AfficherLignes() {
  const std::size_t n = std::min(LignesAdresse.size(), LignesEdition.size());
  for (std::size_t i = 0; i < LignesEdition.size(); ++i) {
    LignesEdition[i]->Caption = i < n ? enQ(LignesAdresse[i]) : QString();
    LignesEdition[i]->update();
  }
}

// Refilling replaces the entries, so the selection is found again from the text rather than from
// the old index.
void TBVSkinPanelAdresseEdition::RemplirCombo(TBVbsSkinComboBox* combo, const adresses::TListeTextesNumeros& liste,
                                              const std::string& texte) {
  TCombosAdresse::Remplir(combo, liste);
  combo->setCurrentIndex(TCombosAdresse::IndiceTexte(combo, texte));
}

// While MiseAJour is set the list is only stored. This lets a SurChoixVille handler replace the
// list: Choisir fills the combo once, after the handler has returned.
void TBVSkinPanelAdresseEdition::SetListeVilles(adresses::TListeTextesNumeros liste) {
  Villes = std::move(liste);
  if (!MiseAJour) RemplirCombo(ComboVilles, Villes, TexteVille);
}

void TBVSkinPanelAdresseEdition::SetListePays(adresses::TListeTextesNumeros liste) {
  LesPays = std::move(liste);
  if (!MiseAJour) RemplirCombo(ComboDesPays, LesPays, TextePays);
}

void TBVSkinPanelAdresseEdition::SetCodePostal(const std::string& valeur) {
  if (valeur == TexteCodePostal) return;
  TexteCodePostal = valeur;
  if (!EditionCodePostal->isHidden() && !PanneauRangee->isHidden()) {
    EditionCodePostal->Caption = enQ(valeur);
    EditionCodePostal->update();
  }
}

// The text is stored whether or not the combo has an entry for it; the combo only follows. No
// handler is called.
void TBVSkinPanelAdresseEdition::SetVille(const std::string& valeur) {
  if (valeur == TexteVille) return;
  TexteVille = valeur;
  ComboVilles->setCurrentIndex(TCombosAdresse::IndiceTexte(ComboVilles, valeur));
}

void TBVSkinPanelAdresseEdition::SetPays(const std::string& valeur) {
  if (valeur == TextePays) return;
  TextePays = valeur;
  ComboDesPays->setCurrentIndex(TCombosAdresse::IndiceTexte(ComboDesPays, valeur));
}

// Takes the number attached to the selected entry. With no selection, or an entry whose number is
// 0, the VilleEnNumeroVille hook is asked for the number of the current text; 0 means that no
// number was found.
std::uint32_t TBVSkinPanelAdresseEdition::NumeroVille() const {
  const int i = ComboVilles->currentIndex();
  const std::uint32_t n = i >= 0 ? ComboVilles->itemData(i).toUInt() : 0;
  if (n != 0) return n;
  return VilleEnNumeroVille ? VilleEnNumeroVille(TexteVille) : 0;
}

// An entry of the combo carrying this number wins and gives its text. Otherwise the
// NumeroVilleEnVille hook turns the number into a text; without that hook the town stays as it
// was.
void TBVSkinPanelAdresseEdition::SetNumeroVille(std::uint32_t n) {
  const int i = ComboVilles->findData(QVariant::fromValue(n));
  if (i >= 0) {
    TCombosAdresse::SelectionnerNumero(n, ComboVilles);
    TexteVille = ComboVilles->itemText(i).toStdString();
    return;
  }
  if (!NumeroVilleEnVille) return;
  TexteVille = NumeroVilleEnVille(n);
  ComboVilles->setCurrentIndex(TCombosAdresse::IndiceTexte(ComboVilles, TexteVille));
}

// Unlike the town, the country's number is not read from the combo: it comes from the hook alone,
// and is 0 without one.
std::uint32_t TBVSkinPanelAdresseEdition::NumeroPays() const {
  return PaysEnNumeroPays ? PaysEnNumeroPays(TextePays) : 0;
}

void TBVSkinPanelAdresseEdition::SetNumeroPays(std::uint32_t n) {
  if (!NumeroPaysEnPays) return;
  TextePays = NumeroPaysEnPays(n);
  ComboDesPays->setCurrentIndex(TCombosAdresse::IndiceTexte(ComboDesPays, TextePays));
}

// Empties the texts but keeps the number of lines, so the layout does not change. No change
// handler is called.
void TBVSkinPanelAdresseEdition::Vider() {
  const QScopedValueRollback<bool> garde(MiseAJour, true);
  for (std::string& l : LignesAdresse) l.clear();
  AfficherLignes();
  TexteCodePostal.clear();
  EditionCodePostal->Caption.clear();
  EditionCodePostal->update();
  TexteVille.clear();
  ComboVilles->setCurrentIndex(-1);
  TextePays.clear();
  ComboDesPays->setCurrentIndex(-1);
}

void TBVSkinPanelAdresseEdition::AppliquerImageBouton(TBVFlatBoutonImage* bouton) {
  // Static, so the face is drawn once and lives until the program ends: the address given to the
  // buttons stays valid for every panel.
  static const QImage face = faceBoutonChoix();
  bouton->SetFont(LignesEdition[0]->font());
  bouton->SetImage(ImageBoutons ? ImageBoutons : &face);
  bouton->SetCaption(ImageBoutons ? QString() : ressource(RS_AdrTroisPoints));
  // Until a layout has given the town button a width there is nothing to redo. This keeps the
  // constructor from laying out the panel here, before its own call to Positionner.
  if (!DispositionCourante.Ville.Bouton.Largeur) return;
  Positionner();
}

// Only the pointer is kept: the image belongs to the caller and must live as long as the panel
// holds it. A null pointer brings back the drawn face with its "..." caption.
void TBVSkinPanelAdresseEdition::DefinirImageBoutons(const QImage* image) {
  ImageBoutons = image;
  AppliquerImageBouton(BoutonChoixVille);
  AppliquerImageBouton(BoutonChoixPays);
}

// Opens the editor on the first line at once; with no address line shown, EditerChamp returns
// without opening anything.
void TBVSkinPanelAdresseEdition::SetFocus() {
  setFocus();
  EditerChamp(1);
}

// The choice buttons are shown only while the panel is enabled, and the layout reserves room for
// them on the same condition. Positionner comes last because hidden blocks change the places of
// the others.
void TBVSkinPanelAdresseEdition::MettreAJourVisibilite() {
  PanneauAdresse->setVisible(NombreLignes > 0);
  for (std::size_t i = 0; i < LignesEdition.size(); ++i) LignesEdition[i]->setVisible(i < NombreLignes);
  PanneauRangee->setVisible(AvecRangeeVille);
  PanneauPays->setVisible(AvecBlocPays);
  BoutonChoixVille->setVisible(isEnabled());
  BoutonChoixPays->setVisible(isEnabled());
  Positionner();
}

void TBVSkinPanelAdresseEdition::Positionner() {
  adresses::TMesuresEdition m;
  const QFont police = LignesEdition[0]->font();
  m.LargeurAdresse = largeurCaracteres(police, CaracteresAdresse);
  m.LargeurCodePostal = largeurCaracteres(police, CaracteresCodePostal);
  m.LargeurVille = largeurCaracteres(police, CaracteresVille);
  m.LargeurPays = largeurCaracteres(police, CaracteresPays);
  m.LargeurTexteCodePostal = TBVRetaillageObjet::LargeurTexte(LibelleCodePostal->font(), LibelleCodePostal->text());
  m.HauteurSaisie = LignesEdition[0]->height();
  // Indexed by TLibelleAdresse, so the order here must stay that of the enumeration. The callback
  // holds this array by reference, which is valid because the measures holding the callback do not
  // outlive this call.
  const TBVLabel* libelles[] = {LibelleAdresse, LibelleCodePostal, LibelleVille, LibellePays};
  m.HauteurLibelle = [&libelles](adresses::TLibelleAdresse l, int largeur) {
    return libelles[l]->HauteurNaturelle(largeur);
  };
  adresses::TOptionsEdition o;
  o.NombreLignes = NombreLignes;
  o.AvecVille = AvecRangeeVille;
  o.AvecPays = AvecBlocPays;
  o.AvecBoutons = isEnabled();
  DispositionCourante = adresses::DisposerEdition(m, o);
  const adresses::TDispositionEdition& d = DispositionCourante;
  if (d.AvecAdresse) {
    placer(PanneauAdresse, d.BlocAdresse);
    placer(LibelleAdresse, d.LibelleAdresse);
    for (std::size_t i = 0; i < d.Lignes.size(); ++i) placer(LignesEdition[i], d.Lignes[i]);
  }
  placer(PanneauRangee, d.Rangee);
  placer(PanneauCodePostal, d.BlocCodePostal);
  placer(LibelleCodePostal, d.LibelleCodePostal);
  placer(EditionCodePostal, d.SaisieCodePostal);
  placer(PanneauVille, d.Ville.Bloc);
  placer(LibelleVille, d.Ville.Libelle);
  placer(ComboVilles, d.Ville.Combo);
  // A disabled panel is laid out without buttons, so their zones are not applied; they keep their
  // last geometry while hidden.
  if (o.AvecBoutons) placer(BoutonChoixVille, d.Ville.Bouton);
  placer(PanneauPays, d.Pays.Bloc);
  placer(LibellePays, d.Pays.Libelle);
  placer(ComboDesPays, d.Pays.Combo);
  if (o.AvecBoutons) placer(BoutonChoixPays, d.Pays.Bouton);
  // sizeHint answers from DispositionCourante, so the parent's layout must be told that the answer
  // may have changed.
  updateGeometry();
}

QSize TBVSkinPanelAdresseEdition::sizeHint() const {
  return {DispositionCourante.Largeur, DispositionCourante.Hauteur};
}

// Edits one field, then moves on to the next as long as the user leaves with Return or a forward
// Tab. Tag 0 is the postal code and tag n is line n, held by LignesEdition[n - 1]. If
// TerminerSaisieEnCours returns true, nothing is opened.
void TBVSkinPanelAdresseEdition::EditerChamp(int tag) {
  if (TerminerSaisieEnCours(false)) return;
  while (tag >= 0) {
    // With 3 lines, tag 3 edits LignesEdition[2] and tag 4 ends the loop here.
    if (tag > 0 && static_cast<std::uint32_t>(tag) > NombreLignes) return;  // a hidden line
    const bool ligne = tag > 0;
    TBVbsSkinPanelEdit* edition = ligne ? LignesEdition[tag - 1] : EditionCodePostal;
    QString texte = enQ(ligne ? IemeAdresse(static_cast<std::uint32_t>(tag)) : TexteCodePostal);
    const int longueur = static_cast<int>(ligne ? CaracteresAdresse : CaracteresCodePostal);
    TypeToucheDeValidation finale = tvAucune;
    if (EditerTexteDansRectangle(edition, 0, edition->ZoneEdition(0), longueur, false, false, false,
                                 ToucheRetourOuTabulation, finale, texte)) {
      const std::string valeur = texte.toStdString();
      if (ligne) {
        {
          // The guard covers only the storing. It is released before SurIemeAdresseChanged is
          // called, so a handler that sets a new list from there gets its combo filled at once.
          const QScopedValueRollback<bool> garde(MiseAJour, true);
          adresses::DefinirIemeAdresse(LignesAdresse, static_cast<std::uint32_t>(tag), valeur);
        }
        if (SurIemeAdresseChanged) SurIemeAdresseChanged(static_cast<std::uint32_t>(tag), valeur);
      } else if (valeur != TexteCodePostal) {
        TexteCodePostal = valeur;
        if (SurCodePostalChanged) SurCodePostalChanged(valeur);
      }
      edition->Caption = texte;
      edition->update();
    }
    // Any other way of leaving the field ends the chain, whether or not a text was accepted.
    if (finale != tvRetour && finale != tvTabulationAvant) return;
    // The postal code is offered as the next field only if its row is shown; ChampSuivant receives
    // this apart from the presence of the town.
    const bool codePostalVisible = AvecRangeeVille && !EditionCodePostal->isHidden();
    const adresses::TSuite suite = adresses::ChampSuivant(tag, NombreLignes, codePostalVisible, AvecRangeeVille);
    switch (suite.Champ) {
      case adresses::TChampSuivant::Ligne: tag = static_cast<int>(suite.Ligne); break;
      case adresses::TChampSuivant::CodePostal: tag = 0; break;
      // The town is chosen in a combo, not typed in the inline editor, so the loop hands over the
      // keyboard focus and stops.
      case adresses::TChampSuivant::Ville: ComboVilles->setFocus(); return;
      case adresses::TChampSuivant::Fin: return;
    }
  }
}

// Shared by the combo and the choice button. One handler at most is called: the one taking a
// number has priority, and the one taking the text serves only when it is absent.
void TBVSkinPanelAdresseEdition::ChoixVilleFait() {
  const int i = ComboVilles->currentIndex();
  TexteVille = i >= 0 ? ComboVilles->itemText(i).toStdString() : TexteRessource(RS_AdrVilleVide);
  if (SurNumeroVilleChanged)
    SurNumeroVilleChanged(NumeroVille());
  else if (SurVilleChanged)
    SurVilleChanged(TexteVille);
}

void TBVSkinPanelAdresseEdition::ChoixPaysFait() {
  const int i = ComboDesPays->currentIndex();
  TextePays = i >= 0 ? ComboDesPays->itemText(i).toStdString() : TexteRessource(RS_AdrPaysVide);
  // The number can only come from the conversion hook, so both are needed here; if either is
  // missing, the text handler is tried.
  if (SurNumeroPaysChanged && PaysEnNumeroPays)
    SurNumeroPaysChanged(PaysEnNumeroPays(TextePays));
  else if (SurPaysChanged)
    SurPaysChanged(TextePays);
}

// The handler receives the list and the text by reference and changes the panel's own members in
// place. The combo is then refilled and the result reported as if the user had picked an entry,
// even when no handler is set.
void TBVSkinPanelAdresseEdition::Choisir(bool ville) {
  if (TerminerSaisieEnCours(false)) return;
  adresses::TListeTextesNumeros& liste = ville ? Villes : LesPays;
  std::string& texte = ville ? TexteVille : TextePays;
  {
    const QScopedValueRollback<bool> garde(MiseAJour, true);
    if (ville && SurChoixVille) SurChoixVille(liste, texte);
    if (!ville && SurChoixPays) SurChoixPays(liste, texte);
  }
  TBVbsSkinComboBox* combo = ville ? ComboVilles : ComboDesPays;
  // Must precede the ChoixVilleFait or ChoixPaysFait call, which read the text back from the
  // combo's selection. If nothing is selected at that point, the text becomes the "none" wording.
  RemplirCombo(combo, liste, texte);
  if (ville)
    ChoixVilleFait();
  else
    ChoixPaysFait();
}

// Enabling or disabling shows or hides the choice buttons, which changes the layout too.
void TBVSkinPanelAdresseEdition::changeEvent(QEvent* e) {
  TBVCustomSkinPanel::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) MettreAJourVisibilite();
}

// Turns a left click released on a field into an edit of that field. Returning true keeps the
// release from reaching the field itself; other events go on to the base class.
bool TBVSkinPanelAdresseEdition::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    int tag = -1;
    if (o == EditionCodePostal) {
      tag = 0;
    } else {
      const auto it = std::find(LignesEdition.begin(), LignesEdition.end(), o);
      if (it != LignesEdition.end()) {
        const auto i = static_cast<std::uint32_t>(it - LignesEdition.begin());
        tag = i < NombreLignes ? static_cast<int>(i + 1) : -1;
      }
    }
    if (tag >= 0 || o == EditionCodePostal) {
      ProtegerGestionnaire([this, tag] { EditerChamp(tag); });
      return true;
    }
  }
  return TBVCustomSkinPanel::eventFilter(o, e);
}

// --- The display panel ----------------------------------------------------------------------

TBVSkinPanelAdresseVisualisation::TBVSkinPanelAdresseVisualisation(QWidget* parent)
    : TBVCustomSkinPanel(parent), TLongueursAdresse(19, 19) {
  Caption.clear();
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBorderWidth(0);
  QFont police = PoliceKit("Arial", 8);
  setFont(police);
  Lignes = {TexteRessource(RS_AdrExempleLigne1), TexteRessource(RS_AdrExempleLigne2), TexteRessource(RS_AdrExempleLigne3)};
  TexteCodePostal = TexteRessource(RS_AdrExempleCodePostal);
  TexteVille = TexteRessource(RS_AdrExempleVille);
  TextePays = TexteRessource(RS_AdrExemplePays);
  // The labels cover most of the surface, so each one gets the double-click cursor and this panel
  // as event filter; without the filter a double-click on a text would reach the label first.
  const auto libelle = [this](QWidget* parent) {
    TBVLabel* l = libelleAdresse(parent, QString());
    l->setFont(font());
    l->SetCouleurPolice(0);
    l->setCursor(CurseurNomme(CurseurDoubleClic));
    l->installEventFilter(this);
    return l;
  };
  PanneauLignes = blocInterieur(this);
  for (std::uint32_t i = 0; i < adresses::NombreMaxLignesAdresse; ++i) LibellesLignes.push_back(libelle(PanneauLignes));
  PanneauRangee = blocInterieur(this);
  PanneauCodePostal = blocInterieur(PanneauRangee);
  LibelleDuCodePostal = libelle(PanneauCodePostal);
  PanneauVille = blocInterieur(PanneauRangee);
  LibelleDeVille = libelle(PanneauVille);
  PanneauPays = blocInterieur(this);
  LibelleDuPays = libelle(PanneauPays);
  LibelleAucune = libelle(this);
  LibelleAucune->SetCaption(ressource(RS_AdrAucuneAdresse));
  Enveloppe = new TBVFlatBoutonImage(this);
  Enveloppe->setGeometry(0, 0, adresses::TailleEnveloppe, adresses::TailleEnveloppe);
  Rafraichir();
}

// The order matters: visibility is computed from the texts, and the layout needs both the captions
// to measure and the visibility just computed. While Explicite is set, the last two steps return
// at once and only the captions change.
void TBVSkinPanelAdresseVisualisation::Rafraichir() {
  MettreAJourTextes();
  MettreAJourVisibilite();
  Positionner();
}

// Any number of lines is stored, but only as many as there are labels can be shown.
void TBVSkinPanelAdresseVisualisation::SetAdresse(const std::vector<std::string>& lignes) {
  Lignes = lignes;
  Rafraichir();
}

void TBVSkinPanelAdresseVisualisation::SetIemeAdresse(std::uint32_t i, const std::string& valeur) {
  adresses::DefinirIemeAdresse(Lignes, i, valeur);
  Rafraichir();
}

void TBVSkinPanelAdresseVisualisation::SetCodePostal(const std::string& v) {
  if (v == TexteCodePostal) return;
  TexteCodePostal = v;
  Rafraichir();
}

void TBVSkinPanelAdresseVisualisation::SetVille(const std::string& v) {
  if (v == TexteVille) return;
  TexteVille = v;
  Rafraichir();
}

void TBVSkinPanelAdresseVisualisation::SetPays(const std::string& v) {
  if (v == TextePays) return;
  TextePays = v;
  Rafraichir();
}

// Here the lines themselves are removed, not just blanked as in the edit panel.
void TBVSkinPanelAdresseVisualisation::Vider() {
  Lignes.clear();
  TexteCodePostal.clear();
  TexteVille.clear();
  TextePays.clear();
  Rafraichir();
}

void TBVSkinPanelAdresseVisualisation::SetAvecEnveloppe(bool v) {
  if (v == AvecBoutonEnveloppe) return;
  AvecBoutonEnveloppe = v;
  MettreAJourEnveloppe();
  Positionner();
}

// The panel keeps its own QImage because MettreAJourEnveloppe gives the button the address of this
// member. A null image removes the picture.
void TBVSkinPanelAdresseVisualisation::SetGraphiqueEnveloppe(const QImage& image) {
  ImageEnveloppe = image;
  MettreAJourEnveloppe();
}

void TBVSkinPanelAdresseVisualisation::SetHintEnveloppe(const QString& h) {
  if (h == BulleEnveloppe) return;
  BulleEnveloppe = h;
  MettreAJourEnveloppe();
}

void TBVSkinPanelAdresseVisualisation::SetHintEdition(const QString& h) {
  BulleEdition = h;
  std::vector<TBVLabel*> tous = LibellesLignes;
  tous.insert(tous.end(), {LibelleDuCodePostal, LibelleDeVille, LibelleDuPays, LibelleAucune});
  for (TBVLabel* l : tous) l->setToolTip(h);
}

// Leaving the explicit mode runs a full refresh, to catch up with the visibility and layout
// skipped meanwhile.
void TBVSkinPanelAdresseVisualisation::SetRafraichissementExplicite(bool v) {
  if (v == Explicite) return;
  Explicite = v;
  if (!Explicite) Rafraichir();
}

void TBVSkinPanelAdresseVisualisation::SetEnabled(bool active) {
  TBVCustomSkinPanel::SetEnabled(active);
  MettreAJourCurseurs();
  MettreAJourEnveloppe();
}

void TBVSkinPanelAdresseVisualisation::MettreAJourTextes() {
  for (std::size_t i = 0; i < LibellesLignes.size(); ++i)
    LibellesLignes[i]->SetCaption(i < Lignes.size() ? enQ(Lignes[i]) : QString());
  LibelleDuCodePostal->SetCaption(enQ(TexteCodePostal));
  LibelleDeVille->SetCaption(enQ(TexteVille));
  LibelleDuPays->SetCaption(enQ(TextePays));
}

void TBVSkinPanelAdresseVisualisation::MettreAJourVisibilite() {
  if (Explicite) return;
  adresses::TTextesAdresse t{Lignes, TexteCodePostal, TexteVille, TextePays};
  // Kept in a member because Positionner lays out from this result and does not compute it again.
  VisibiliteCourante = adresses::VisibiliteVisualisation(t, AvecBoutonEnveloppe, isEnabled());
  const adresses::TVisibiliteVisualisation& v = VisibiliteCourante;
  for (std::size_t i = 0; i < LibellesLignes.size(); ++i) LibellesLignes[i]->setVisible(i < v.Lignes.size() && v.Lignes[i]);
  PanneauLignes->setVisible(v.BlocLignes);
  PanneauRangee->setVisible(v.Rangee);
  PanneauCodePostal->setVisible(v.CodePostal);
  PanneauVille->setVisible(v.Ville);
  PanneauPays->setVisible(v.Pays);
  LibelleAucune->setVisible(v.Aucune);
  // Comes after LibelleAucune has been shown or hidden, since the envelope depends on it.
  MettreAJourEnveloppe();
}

void TBVSkinPanelAdresseVisualisation::MettreAJourEnveloppe() {
  // No envelope beside the "no address" text. isHidden reads the label's own state; isVisible
  // would also be false whenever the window is not yet on screen.
  const bool montre = AvecBoutonEnveloppe && LibelleAucune->isHidden();
  Enveloppe->setVisible(montre);
  const bool active = montre && isEnabled();
  Enveloppe->setEnabled(active);
  if (ImageEnveloppe.isNull())
    Enveloppe->SetImage(nullptr);
  else
    Enveloppe->SetImage(&ImageEnveloppe);
  Enveloppe->setGeometry(0, 0, adresses::TailleEnveloppe, adresses::TailleEnveloppe);
  if (active) {
    // SurEnveloppeClic is read at the time of the click, so it can be assigned or changed after
    // this call. When the button is inactive, both the click and the hint are withdrawn.
    Enveloppe->OnClick = [this] {
      if (SurEnveloppeClic) SurEnveloppeClic(this);
    };
    Enveloppe->setToolTip(BulleEnveloppe);
  } else {
    Enveloppe->OnClick = nullptr;
    Enveloppe->setToolTip(QString());
  }
}

void TBVSkinPanelAdresseVisualisation::Positionner() {
  if (Explicite) return;
  adresses::TMesuresVisualisation m;
  const QFont police = font();
  // Pairs the width of the actual text, in the label's font, with the width of n letters W in the
  // panel's font; the layout receives both.
  const auto mesure = [&police](const TBVLabel* l, std::uint32_t n) {
    return adresses::TMesureLibelle{TBVRetaillageObjet::LargeurTexte(l->font(), l->text()), largeurCaracteres(police, n)};
  };
  for (TBVLabel* l : LibellesLignes) m.Lignes.push_back(mesure(l, CaracteresAdresse));
  m.CodePostal = mesure(LibelleDuCodePostal, CaracteresCodePostal);
  m.Ville = mesure(LibelleDeVille, CaracteresVille);
  m.Pays = mesure(LibelleDuPays, CaracteresPays);
  m.LargeurAucune = TBVRetaillageObjet::LargeurTexte(LibelleAucune->font(), LibelleAucune->text());
  m.HauteurLibelle = [this](int indice, int largeur) {
    // Indices below LibelleCodePostalVis are address lines and index LibellesLignes directly; the
    // next ones name single labels, and any other index falls to the "no address" label.
    const TBVLabel* l = indice < adresses::LibelleCodePostalVis ? LibellesLignes[static_cast<std::size_t>(indice)]
                        : indice == adresses::LibelleCodePostalVis ? LibelleDuCodePostal
                        : indice == adresses::LibelleVilleVis     ? LibelleDeVille
                        : indice == adresses::LibellePaysVis      ? LibelleDuPays
                                                                  : LibelleAucune;
    // A width below 1 is raised to 1, so the wrapped height is not asked for an empty or negative
    // width.
    return l->HauteurNaturelle(std::max(largeur, 1));
  };
  DispositionCourante = adresses::DisposerVisualisation(m, VisibiliteCourante);
  const adresses::TDispositionVisualisation& d = DispositionCourante;
  placer(PanneauLignes, d.BlocLignes);
  // Reads one zone for each label, hidden ones included, so the layout must return as many line
  // zones as the measures pushed above.
  for (std::size_t i = 0; i < LibellesLignes.size(); ++i) placer(LibellesLignes[i], d.Lignes[i]);
  placer(PanneauRangee, d.Rangee);
  placer(PanneauCodePostal, d.BlocCodePostal);
  placer(LibelleDuCodePostal, d.LibelleCodePostal);
  placer(PanneauVille, d.BlocVille);
  placer(LibelleDeVille, d.LibelleVille);
  placer(PanneauPays, d.BlocPays);
  placer(LibelleDuPays, d.LibellePays);
  placer(LibelleAucune, d.Aucune);
}

// Enabled, the labels show the double-click cursor; disabled, they take the panel's own cursor.
void TBVSkinPanelAdresseVisualisation::MettreAJourCurseurs() {
  const QCursor curseur = isEnabled() ? CurseurNomme(CurseurDoubleClic) : cursor();
  std::vector<TBVLabel*> tous = LibellesLignes;
  tous.insert(tous.end(), {LibelleDuCodePostal, LibelleDeVille, LibelleDuPays, LibelleAucune});
  for (TBVLabel* l : tous) {
    l->setEnabled(true);
    l->setCursor(curseur);
  }
}

void TBVSkinPanelAdresseVisualisation::changeEvent(QEvent* e) {
  TBVCustomSkinPanel::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    MettreAJourCurseurs();
    MettreAJourEnveloppe();
  }
}

// A double-click on a label asks for the edit. It is consumed even when SurEditition is not set,
// so the label does not handle it.
bool TBVSkinPanelAdresseVisualisation::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && dynamic_cast<TBVLabel*>(o)) {
    if (SurEditition) ProtegerGestionnaire([this] { SurEditition(this); });
    return true;
  }
  return TBVCustomSkinPanel::eventFilter(o, e);
}

// The same request for double-clicks that reach the panel itself, outside the labels; accepting
// the event stops Qt from passing it on to the parent.
void TBVSkinPanelAdresseVisualisation::mouseDoubleClickEvent(QMouseEvent* e) {
  if (SurEditition) ProtegerGestionnaire([this] { SurEditition(this); });
  e->accept();
}

}  // namespace brevanor
