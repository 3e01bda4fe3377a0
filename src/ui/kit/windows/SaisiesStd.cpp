/*
 * Runs the windows in which the user picks a value, or several strings, and turns the picked
 * position back into the caller's value. A picker creates its window through NouvelleSelec, hands
 * it the texts, adds the caller's top control and runs it with ExecuterSimple, which answers an
 * index from 0. The window classes supply their texts through GetTexte, which the base window
 * calls while drawing and searching. The duration pickers also need a provider installed
 * beforehand with InstallerDureesKit, otherwise DureesKit throws.
 */
#include "ui/kit/windows/SaisiesStd.h"

#include <stdexcept>

#include "core/objects/Frequences.h"
#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"

namespace brevanor {

namespace {

// The designs of the selection windows are built by their construction.
void DesignSelec(TBVCustomFormArrondie*) {}

template <class T>
T* NouvelleSelec(const QString& caption, TBVbsSkinData* skin, const TRect& ancre) {
  EnregistrerConstructeurFenetreArrondie(T::Classe, &DesignSelec);
  return CreerSelec<T>(nullptr, caption, skin, ancre);
}

}  // namespace

IDureesKit& DureesKit() {
  TContexteKit* k = ContexteKit();
  if (!k || !k->Durees) throw std::logic_error("Durées de l'application non installées");
  return *k->Durees;
}
void InstallerDureesKit(IDureesKit* durees) {
  // Without a kit context this does nothing, so an installation made too early is lost and
  // DureesKit throws later.
  if (TContexteKit* k = ContexteKit()) k->Durees = durees;
}

QString TBVSelecAvecHandlers::GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool) {
  return SurTexte ? SurTexte(this, colonne, item, drapeaux, police) : QString();
}
bool TBVSelecAvecHandlers::DessinerCellule(int colonne, int item, const TRect& rect, QPainter& p, bool selectionne) {
  return SurDessin ? SurDessin(this, colonne, item, rect, p, selectionne) : false;
}
QString TBVSelecAvecHandlers::GetAide(int colonne, int item) { return SurAide ? SurAide(this, colonne, item) : QString(); }

bool TBVSelecStrings::SetListe(const TListeChainesSelec* liste) {
  Liste = liste;
  // A missing list counts as ordered. An unsorted one must be searched by the beginnings of its
  // texts, because stopping at the first text not before the typed one only works on sorted texts.
  const bool ordonnee = !liste || liste->Triee;
  SetRecherche(ordonnee, 0, 0);
  return ordonnee;
}

void TBVSelecStrings::ExecuterListe(const TListeChainesSelec* liste, const std::vector<int>& initiaux,
                                    TOptionsSelec options, std::vector<void*>& objets) {
  (void)SetListe(liste);  // the search order follows the list
  std::vector<int> choisis;
  ExecuterMultiple(liste ? static_cast<int>(liste->Chaines.size()) : 0, initiaux, options, choisis);
  objets.clear();
  // A negative entry, an explicit untick, yields a null object, so objets keeps one entry per
  // chosen entry. ObjetDe reads Liste, hence the reset comes after this loop.
  for (int e : choisis) objets.push_back(e >= 0 ? ObjetDe(e) : nullptr);
  // The list belongs to the caller and may disappear once this returns, while the window is freed
  // later; the reset keeps a late repaint from reading it.
  Liste = nullptr;
}

void* TBVSelecStrings::ObjetDe(int index) const {
  if (!Liste || index < 0 || index >= static_cast<int>(Liste->Objets.size())) return nullptr;
  return Liste->Objets[index];
}

QString TBVSelecStrings::GetTexte(int, int item, int&, QFont&, bool) {
  if (!Liste || item < 0 || item >= static_cast<int>(Liste->Chaines.size())) return {};
  return Liste->Chaines[item];
}

void TBVSelecPredefini::Definir(std::function<QString(int)> surValeur, int decalage, const QString& textePremier) {
  SurValeur = std::move(surValeur);
  Decalage = decalage;
  TextePremier = textePremier;
  // With a first text, item 0 is not a value, so the search starts at item 1. Without one the
  // search settings stay as they were.
  if (!TextePremier.isEmpty()) SetRecherche(true, 1, 0);
}

QString TBVSelecPredefini::GetTexte(int, int item, int&, QFont&, bool) {
  if (item == 0 && !TextePremier.isEmpty()) return TextePremier;
  return SurValeur ? SurValeur(item + Decalage) : QString();
}

void TBVSelecEnum::Definir(std::vector<QString> textes) {
  Textes = std::move(textes);
  SetRecherche(false, 0, 0);
  SetColonnes({1});
  (void)RepartirLargeurs(LargeurTextes(), true);  // refused: the column keeps its width
}

int TBVSelecEnum::LargeurTextes() const {
  int l = 0;
  for (const QString& t : Textes) l = std::max(l, MesurerTexte(t).width());
  return l + 10;
}

QString TBVSelecEnum::GetTexte(int, int item, int&, QFont&, bool) {
  return item >= 0 && item < static_cast<int>(Textes.size()) ? Textes[item] : QString();
}

int TSaisieStd::ChoisirValeur(const QString& caption, int minimum, int maximum, int courant, int defaut,
                              const TRect& ancre, std::function<QString(int)> surValeur,
                              const QString& texteSousMinimum, QWidget* controleHaut, bool ajuster) const {
  // A text below the minimum takes item 0 and stands for minimum - 1. For 1 to 20 with such a
  // text, m is 0, there are 21 items and value 5 is item 5. Without it m is 1, there are 20 items
  // and value 5 is item 4.
  const int m = texteSousMinimum.isEmpty() ? minimum : minimum - 1;
  auto* s = NouvelleSelec<TBVSelecPredefini>(caption, DonneesSkin(), ancre);
  s->Definir(std::move(surValeur), m, texteSousMinimum);
  s->AjouterControleHaut(controleHaut, ajuster);
  // A cancel gives back defaut unchanged, since m + (defaut - m) is defaut.
  return m + s->ExecuterSimple(maximum - m + 1, courant - m, defaut - m, OSTextesCentres);
}

int TSaisieStd::ChoisirNombre(const QString& caption, int minimum, int maximum, int courant, int defaut,
                              const TRect& ancre, const QString& texteSousMinimum, QWidget* controleHaut,
                              bool ajuster) const {
  return ChoisirValeur(caption, minimum, maximum, courant, defaut, ancre, [](int v) { return QString::number(v); },
                       texteSousMinimum, controleHaut, ajuster);
}

int TSaisieStd::ChoisirEnum(const QString& caption, const std::vector<QString>& textes, int courant, int defaut,
                            const TRect& ancre, QWidget* controleHaut, bool ajuster) const {
  auto* s = NouvelleSelec<TBVSelecEnum>(caption, DonneesSkin(), ancre);
  s->Definir(textes);
  s->AjouterControleHaut(controleHaut, ajuster);
  return s->ExecuterSimple(static_cast<int>(textes.size()), courant, defaut, 0);
}

int TSaisieStd::ChoisirAvecTexte(const QString& caption, int nombre, int courant, int defaut, const TRect& ancre,
                                 TSurTexteSelec surTexte, QWidget* controleHaut, bool ajuster) const {
  auto* s = NouvelleSelec<TBVSelecAvecHandlers>(caption, DonneesSkin(), ancre);
  s->SurTexte = std::move(surTexte);
  s->AjouterControleHaut(controleHaut, ajuster);
  return s->ExecuterSimple(nombre, courant, defaut, OSTextesCentres);
}

TBVbsSkinData* TSaisie::DonneesSkin() const { return ApplicationKit().SkinPrincipale(); }

int TSaisie::Choisir(const QString& caption, int minimum, int maximum, int courant, int defaut, const TRect& ancre,
                     const QString& texteSousMinimum, QWidget* controleHaut, bool ajuster) const {
  // DureesKit is looked up when a text is asked for, so a missing provider throws then and not at
  // this call.
  return ChoisirValeur(caption, minimum, maximum, courant, defaut, ancre,
                       [](int pas) { return DureesKit().FormaterNombreDePas(pas); }, texteSousMinimum, controleHaut,
                       ajuster);
}

int TSaisie::ChoisirDureeEnHeures(const QString& caption, int minimum, int maximum, int courant, int defaut,
                                  const TRect& ancre, const QString& texteSousMinimum, QWidget* controleHaut,
                                  bool ajuster) const {
  return ChoisirValeur(caption, minimum, maximum, courant, defaut, ancre,
                       [](int pas) { return DureesKit().FormaterPasEnHeures(pas); }, texteSousMinimum, controleHaut,
                       ajuster);
}

void TSaisie::ChoisirPeriodicite(const QString& caption, int& periodicite, int& quinzaines, const TRect& ancre) const {
  int courant;
  // Weekly wins whatever the fortnights hold. Otherwise quinzaines 3 selects item 1, 1 selects
  // item 2, and 2 or 0 selects item 3, since bit 0 is tested first.
  if (periodicite == 2)
    courant = 0;
  else if (!(quinzaines & 1))
    courant = 3;
  else if (quinzaines & 2)
    courant = 1;
  else
    courant = 2;
  // courant is also the default, so a cancel still goes through the switch and rewrites the pair
  // in its normal form: periodicity 2 with quinzaines 1 comes back as 2 with 3.
  const int choix = ChoisirAvecTexte(caption, 4, courant, courant, ancre, [](TBVSelec*, int, int item, int&, QFont& police) {
    // Items H, Q, Q1, Q2 as Periode values.
    static constexpr std::uint8_t periodes[] = {2, 3, 0, 1};
    if (item < 0 || item > 3) return QString();
    if (item >= 2) police.setUnderline(true);
    return QString::fromStdString(LibelleFrequence(periodes[item]));
  });
  switch (choix) {
    case 0: periodicite = 2; quinzaines = 3; break;
    case 1: periodicite = 3; quinzaines = 3; break;
    case 2: periodicite = 3; quinzaines = 1; break;
    case 3: periodicite = 3; quinzaines = 2; break;
    default: periodicite = 2; quinzaines = 3; break;
  }
}

}  // namespace brevanor
