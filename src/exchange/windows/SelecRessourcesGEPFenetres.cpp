/*
 * Lets the user pick a resource in a selection window and returns the first item chosen.
 * ChoisirRessourceGEP takes one of two windows by the genre of the source; in both, the same
 * helpers pass rows, selection and validation to the source, which therefore holds the choice once
 * the window closes. One window adds a frame with a check box that filters the source, and the
 * box's state is kept from one use to the next. Windows and frame only refer to the source, so it
 * must outlive them.
 */
#include "exchange/windows/SelecRessourcesGEPFenetres.h"

#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"

namespace brevanor {

namespace {

// The frame's state between uses.
bool selecSansCorrespondance = false;

// Tests the context before reading the display state; null means there is no main skin to give.
TBVbsSkinData* selecSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

QString selecTexte(const gep::TSelecRessourcesGEP& source, int colonne, int item, bool& lie) {
  lie = false;
  // Stops negative indices before the casts, which would turn -1 into 4294967295.
  if (item < 0 || colonne < 0) return {};
  return QString::fromStdString(source.TexteCellule(static_cast<std::uint32_t>(colonne),
                                                    static_cast<std::uint32_t>(item), lie));
}

std::vector<std::uint32_t> selecLignes(const std::vector<int>& selection) {
  std::vector<std::uint32_t> lignes;
  for (int l : selection)
    if (l >= 0) lignes.push_back(static_cast<std::uint32_t>(l));
  return lignes;
}

// What both windows answer of the source: the chosen rows, the rows again (the items chosen
// before kept), whether a row may be chosen.
bool selecValider(gep::TSelecRessourcesGEP& source, const std::vector<int>& selection) {
  source.ValiderLignes(selecLignes(selection));
  return true;
}

bool selecActualiser(gep::TSelecRessourcesGEP& source, std::vector<int>& selection, int& nombre) {
  // The rows are filled first, so the choice read next is expressed in the new rows. It replaces
  // the window's selection instead of adding to it.
  nombre = static_cast<int>(source.RemplirLignes(true));
  const std::vector<std::uint32_t>& choisies = source.LignesChoisies();
  selection.assign(choisies.begin(), choisies.end());
  return false;
}

bool selecSelectionnable(const gep::TSelecRessourcesGEP& source, int item) {
  return item >= 0 && source.LigneSelectionnable(static_cast<std::uint32_t>(item));
}

template <class T>
std::unique_ptr<T> selecFenetre(const gep::TSelecRessourcesGEP& source) {
  EnregistrerConstructeurFenetreArrondie(T::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<T> s(CreerSelec<T>(nullptr, QString::fromStdString(source.Titre()), selecSkin(), TRect{}));
  const std::vector<std::int32_t> largeurs = source.LargeursColonnes();
  s->SetColonnes(std::vector<int>(largeurs.begin(), largeurs.end()));
  return s;
}

// The source's first chosen item after a validated run.
bool selecResultat(const gep::TSelecRessourcesGEP& source, int resultat, std::uint32_t& choix) {
  // choix is set at once, so it is 0 after any result other than 1, the only one taken as
  // validated.
  choix = 0;
  if (resultat != 1) return false;
  return source.Choix(0, choix);
}

// The plain window's notification: the source's rows and choice.
class TNotifiableSelecGEP : public TCustomNotifiableSelecSansRefcount {
 public:
  explicit TNotifiableSelecGEP(gep::TSelecRessourcesGEP& source) : Source(source) {}
  bool Valider(TBVSelec*, const std::vector<int>& selection) override { return selecValider(Source, selection); }
  bool Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) override {
    return selecActualiser(Source, selection, nombre);
  }
  bool EstSelectionnable(TBVSelec*, int item, int) override { return selecSelectionnable(Source, item); }
  // Not owned: the source must live as long as this object.
  gep::TSelecRessourcesGEP& Source;
};

constexpr TOptionsSelec selecOptions = OSModal | OSResterOuvert;

}  // namespace

TFrameDecoCorrespondanceGEP::TFrameDecoCorrespondanceGEP(gep::TSelecRessourcesGEP& source)
    : TBVDecoSelec(nullptr), Source(source) {
  resize(Largeur, HauteurCadre);
  CBSansCorrespondance = new TBVSkinCheckBox(this);
  CBSansCorrespondance->setObjectName("CBSansCorrespondance");
  CBSansCorrespondance->SetCaption(QString::fromStdString(TraduireOuCle("FrameDecoCBSansCorrespondance")));
  CBSansCorrespondance->SetCoche(selecSansCorrespondance);
  CBSansCorrespondance->move(7, 3);
  CBSansCorrespondance->resize(Largeur - 14, HauteurCadre - 6);
  CBSansCorrespondance->OnClick = [this](QWidget*) { CBSansCorrespondanceClick(); };
  // The source gets the remembered filter here, before the window runs, so that the first rows
  // shown agree with the box.
  Source.SeulementSansCorrespondance = selecSansCorrespondance;
}

// Runs however the window was closed, so the box's state is remembered after a cancel too.
TFrameDecoCorrespondanceGEP::~TFrameDecoCorrespondanceGEP() { selecSansCorrespondance = CBSansCorrespondance->Checked(); }

bool TFrameDecoCorrespondanceGEP::Valider(TBVSelec*, const std::vector<int>& selection) {
  return selecValider(Source, selection);
}

bool TFrameDecoCorrespondanceGEP::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  return selecActualiser(Source, selection, nombre);
}

bool TFrameDecoCorrespondanceGEP::EstSelectionnable(TBVSelec*, int item, int) {
  return selecSelectionnable(Source, item);
}

QString TFrameDecoCorrespondanceGEP::TexteCellule(int colonne, int item, QFont& police) const {
  bool lie = false;
  const QString texte = selecTexte(Source, colonne, item, lie);
  // Bold marks an item that is not linked, and only while the box is unchecked. It is set both
  // ways, so a font that comes in bold does not stay so.
  police.setBold(!CBSansCorrespondance->Checked() && !lie);
  return texte;
}

void TFrameDecoCorrespondanceGEP::CBSansCorrespondanceClick() {
  // The filter must change before the refresh, or the rows would be filled under the old one.
  Source.SeulementSansCorrespondance = CBSansCorrespondance->Checked();
  ActualiserSelec(0);
}

QString TBVSelecRessourceGEP::GetTexte(int colonne, int item, int&, QFont&, bool) {
  bool lie = false;
  // Source stays null until ChoisirRessourceGEP sets it; a cell asked for earlier is empty.
  return Source != nullptr ? selecTexte(*Source, colonne, item, lie) : QString();
}

bool ChoisirRessourceGEP(gep::TSelecRessourcesGEP& source, std::uint32_t& choix) {
  if (source.GenreSelec() == gep::TGenreSelecGEP::MatiereSansEquivalent) {
    std::unique_ptr<TBVSelecRessourceGEP> s = selecFenetre<TBVSelecRessourceGEP>(source);
    s->Source = &source;
    TNotifiableSelecGEP notifiable(source);
    return selecResultat(source, s->Executer(&notifiable, selecOptions), choix);
  }
  TFrameDecoCorrespondanceGEP cadre(source);
  std::unique_ptr<TBVSelecAvecHandlers> s = selecFenetre<TBVSelecAvecHandlers>(source);
  // The columns widened so that the box's caption shows whole.
  std::vector<int> colonnes = s->GetColonnes();
  // A caption 200 wide needs 230. With columns of 100 and 80 the total is 180, so the last one
  // grows by 50 to 130; columns already wide enough are left alone.
  const int besoin = s->MesurerTexte(cadre.CBSansCorrespondance->Caption()).width() + 30;
  int total = 0;
  for (int l : colonnes) total += l;
  if (!colonnes.empty() && total < besoin) {
    colonnes.back() += besoin - total;
    s->SetColonnes(colonnes);
  }
  // The frame takes 14 more than the box needs, the same difference its constructor uses: 244 for
  // a box of 230. It never shrinks.
  cadre.resize(std::max(cadre.width(), besoin + 14), cadre.height());
  cadre.CBSansCorrespondance->resize(cadre.width() - 14, cadre.CBSansCorrespondance->height());
  // Holding cadre by reference works because it is declared before s: the window is destroyed
  // first.
  s->SurTexte = [&cadre](TBVSelec*, int colonne, int item, int&, QFont& police) {
    return cadre.TexteCellule(colonne, item, police);
  };
  return selecResultat(source, cadre.Executer(s.get(), selecOptions, false), choix);
}

gep::TFenetreChoixGEP FenetreChoixGEP() {
  // Captures nothing, so the returned function can be kept and called for one source after
  // another.
  return [](gep::TSelecRessourcesGEP& source, std::uint32_t& choix) { return ChoisirRessourceGEP(source, choix); };
}

}  // namespace brevanor
