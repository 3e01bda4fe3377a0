#pragma once
// The column-list prints of the resource lists, written once. A member (teachers, classes,
// students, groups, rooms, courses) declares its dialog (class name, window size, caption
// and title keys, print list number, sort levels, refusal rule) and one constant table of its
// printed columns (identifier of the kind's column table, text routine, cut length in
// characters, alignment, or a special cell routine). From them the family fills the run's row
// table, lays the columns out in the organiser's printed order and widths, draws the header
// cells from the column catalogue and the text cells of the current row, and runs the print
// with the page title borrowed for the run only.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/Traduire.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "ui/resources/models/ColonnesImprimees.h"
#include "ui/resources/models/ImpressionsListes.h"

namespace brevanor {

class TNetBase;
class TProprietes;
class TImprimableListeRessources;

// One row of a run's table: its number from 1 in the order of filling, its resource, the
// formatted text of each column of the member's table (cut at its length, on a character
// boundary), and the values of the member's special cells.
struct TLigneListeRessource {
  std::int32_t Numero = 0;
  std::uint32_t Ressource = 0;
  std::vector<std::string> Textes;
  bool Marque = false;
  std::int32_t Compte = 0, CompteMarque = 0;
  // The page rows the row's cells span (0: a continuation or blank row, which draws nothing),
  // and the first line of the resource's own lines it shows (a resource running over pages).
  std::int32_t Etendue = 1, PremiereLigne = 0;
  // The text colour and style of its cells.
  TColor Couleur = clBlack;
  std::uint8_t Style = 0;
  // The member's own values and texts of its special cells.
  std::vector<std::uint32_t> Valeurs;
  std::vector<std::string> Complements;
  // What a member that lays its rows out itself keeps of a row: its kind, its line (a heading
  // line, a pair state, a line of the page), a number of its own, its background, and the
  // print kind of its resource when the row names the resource of its page (-1: none).
  std::int32_t Sorte = 0, Ligne = 0, Valeur = 0;
  TColor Fond = clWhite;
  std::int16_t GenreImp = -1;
  // Laid out on pages: the row is the first body line of its page, the last of its block.
  bool PremiereDePage = false, FinDeBloc = false;
};

// A special cell: the row's values drawn in the cell (borders drawn after it in every case).
using TDessinCelluleListe = void (*)(TImprimableListeRessources& imprimable, const TLigneListeRessource& ligne,
                                     const TRect& r, TCanevasImp& c);

// What the printable knows of a column: its identifier, its cut, its alignment and, for a
// special cell, its drawing.
struct TFormeColonneListe {
  const char* Identifiant;
  std::uint16_t Longueur;
  TAlignementImpression Alignement;
  TDessinCelluleListe Special = nullptr;
};

// A column of a member whose rows are read through the row context L: the text routine gets
// the column's number in the kind's column table (none for a special cell).
template <class L>
struct TColonneListeRessource {
  TFormeColonneListe Forme;
  std::string (*Texte)(L& ligne, std::int32_t colonne) = nullptr;
};

// A member's dialog.
struct TDeclarationListeRessource {
  const char* ClasseDialogue;
  std::uint8_t Liste;        // the kind's print list in the column catalogue
  std::uint8_t NombreTris;   // sort levels of the organiser
  const char* CleTitre;      // the default page title
  const char* CleTitreFenetre;
  std::int32_t Largeur, Hauteur;
  bool PeriodeDansLeTitre;   // the dialog offers the period in the title
  bool DetailRessources;     // rows include sub-resources
  // The refusal text key when the base has nothing this list prints (nullptr: never refused).
  const char* CleRefus;
  bool (*RienAImprimer)(TNetBase* base);
  // The caption key of the period's check box (none: the teacher list's) and the dialog's
  // height when the period's options show (0: the same).
  const char* CleCasePeriode = nullptr;
  std::int32_t HauteurAvecOptions = 0;
};

// The forms of a member's table, in its order.
template <class L>
std::vector<TFormeColonneListe> FormesColonnes(std::span<const TColonneListeRessource<L>> colonnes) {
  std::vector<TFormeColonneListe> formes;
  formes.reserve(colonnes.size());
  for (const auto& c : colonnes) formes.push_back(c.Forme);
  return formes;
}

// The text cut to at most n characters, never inside a character.
std::string CouperTexteListe(std::string_view texte, std::uint16_t n);

// One row per resource in order, each column's text computed for it; prepare makes the row
// context the resource's, completer fills the special values.
template <class L>
std::vector<TLigneListeRessource> RemplirLignesListe(std::span<const TColonneListeRessource<L>> colonnes, L& contexte,
                                                     const std::vector<std::uint32_t>& ressources,
                                                     const std::function<std::int32_t(const char*)>& numero,
                                                     void (*preparer)(L&, std::uint32_t),
                                                     void (*completer)(L&, TLigneListeRessource&)) {
  std::vector<TLigneListeRessource> lignes;
  lignes.reserve(ressources.size());
  for (std::uint32_t r : ressources) {
    preparer(contexte, r);
    TLigneListeRessource l;
    l.Numero = static_cast<std::int32_t>(lignes.size()) + 1;
    l.Ressource = r;
    l.Textes.reserve(colonnes.size());
    for (const auto& c : colonnes)
      l.Textes.push_back(c.Texte != nullptr ? CouperTexteListe(c.Texte(contexte, numero(c.Forme.Identifiant)),
                                                               c.Forme.Longueur)
                                            : std::string());
    if (completer != nullptr) completer(contexte, l);
    lignes.push_back(std::move(l));
  }
  return lignes;
}

// The printable of every member: the columns the organiser prints inside the zone that the
// member's table knows, in the organiser's order and printed widths; the header row from the
// catalogue's captions (the member's own captions first), the data rows from the run's table.
class TImprimableListeRessources : public TImprimableOldListe {
  BV_CLASSE(TImprimableListeRessources)

 public:
  TImprimableListeRessources(TRapport& rapport, std::vector<TFormeColonneListe> formes, IListeParametrable& liste,
                             ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t numeroListe)
      : TImprimableOldListe(rapport), Formes(std::move(formes)), Liste(liste), Catalogue(catalogue), Mode(mode),
        NumeroListe(numeroListe) {}

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

  // The run's rows (not owned; none outside a run) and the current one.
  void SetLignes(const std::vector<TLigneListeRessource>* lignes);
  const TLigneListeRessource* LigneCourante() const { return Courante; }
  // The member's own caption of a column (nullopt: the catalogue's).
  std::function<std::optional<std::string>(std::string_view identifiant, const TLigneCatalogueColonne& ligne)>
      TitreColonne;
  // The member's caption of a column once the catalogue's is chosen for the cell's width (nullopt:
  // that one), measured on the cell's canvas.
  std::function<std::optional<std::string>(std::string_view identifiant, const TLigneCatalogueColonne& ligne,
                                           std::int32_t largeur, TCanevasImp& c)>
      TitreColonneMesure;
  // A picture by name (none: no picture drawn).
  std::function<const IImageImp*(std::string_view nom)> Image;
  // Two columns the organiser prints side by side (in either order) printed as one, of the
  // member's table entry Forme, with their summed width.
  struct TFusion {
    const char* Premiere;
    const char* Seconde;
    std::size_t Forme;
  };
  std::optional<TFusion> Fusion;
  // The texts of the plain cells drawn at the top of the cell (else vertically centred).
  bool TexteEnHaut = false;
  // Whether a column of the member's table prints in this run (none: every one); a column
  // refused takes no width, wherever the organiser puts it.
  std::function<bool(std::string_view identifiant)> ColonneImprimee;
  // The rows a page holds, known from the run's measure of a page (0 before).
  std::int32_t LignesParPage = 0;
  // The names the documents take (not owned; none: no names). A page's resource is that of the
  // row at its top when that row names one.
  INomsRessourcesImp* Noms = nullptr;
  std::optional<TRessourceImp> RessourceDeLaPage(std::int32_t page) const;
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  // The run's rows (none outside a run).
  const std::vector<TLigneListeRessource>* LignesRun() const { return Lignes; }
  // The row that the page being drawn starts with (from 1; the first page's before a run).
  std::int32_t PremiereLigneDuBloc();
  // The printed columns, as indexes of the member's table.
  const std::vector<std::size_t>& ColonnesDefinies() const { return Definies; }

  void DessinerEnTeteColonne(std::size_t forme, const TRect& r, TCanevasImp& c);
  // A mark in a square of the cell's height, centred: "X" in black and white, else the picture.
  void DessinerMarque(const TRect& r, TCanevasImp& c, std::string_view image);
  // A data cell of the current row on page row ligne, stretched over the rows it spans.
  void DessinerCelluleTexte(std::size_t forme, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  static void Encadrer(TCanevasImp& c, const TRect& r);

 private:
  std::vector<TFormeColonneListe> Formes;
  IListeParametrable& Liste;
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode, NumeroListe;
  const std::vector<TLigneListeRessource>* Lignes = nullptr;  // not owned
  const TLigneListeRessource* Courante = nullptr;             // not owned
  std::vector<std::size_t> Definies;
};

// A member's printable over its column table (owned by the report).
template <class L, std::size_t N>
TImprimableListeRessources& CreerImprimableListe(TRapport& rapport, const std::array<TColonneListeRessource<L>, N>& colonnes,
                                                 IListeParametrable& liste, ICatalogueColonnes& catalogue,
                                                 std::uint8_t mode, std::uint8_t numeroListe) {
  return *Creer<TImprimableListeRessources>(rapport, FormesColonnes<L>(colonnes), liste, catalogue, mode, numeroListe);
}

// The dialog's choices for one run.
struct TDemandeListeRessource {
  bool Apercu = false;
  bool PeriodeDansLeTitre = false;
  std::optional<TPeriodeTitreImp> Periode;  // none: no calendar or no such period
  // Added to the title for the run after a space (none: nothing).
  std::optional<std::string> ComplementTitre;
  // The rows are laid out on pages: a page is measured before they are filled.
  bool Paginer = false;
};

// The run: the wait box opened, the title given the period for the run, the rows filled into
// the run's table and printed (EExceptionImpressionAucuneDonnee for none). On every path the
// title is restored, the printable forgets the rows, the table is freed and the wait box
// closed. Whether the run was done.
bool ImprimerListeRessources(TRapportOldListeZOK& rapport, TImprimableListeRessources& imprimable,
                             const TDemandeListeRessource& demande,
                             const std::function<std::vector<TLigneListeRessource>()>& remplir);

// What a member's dialog reads: the counts and the columns it offers (as every list print
// dialog), its printable, its rows for a data choice and the period its title may name. The
// family fills its own rows: the print table of the structure lists stays empty.
class IContenuListeRessource : public IContenuImpressionListe {
 public:
  std::span<const TColonneImpression> ColonnesImpression() override { return {}; }
  std::vector<TLigneImpression> Lignes(std::int32_t choix) override {
    (void)choix;
    return {};
  }
  // Owned by the report.
  virtual TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                      ICatalogueColonnes& catalogue, std::uint8_t mode) = 0;
  virtual std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) = 0;
  // Whether the rows are laid out on pages (a page measured before they are filled).
  virtual bool Paginer() const { return false; }
  // The detail texts shown under the data choices (empty: none).
  virtual std::array<std::string, 3> TextesDetail() { return {}; }
  // What the title gains for the run after a space (none: nothing, not even the space).
  virtual std::optional<std::string> ComplementTitre() { return std::nullopt; }
  // A member's own check box in the panel's column area (none: no box): its object name, its
  // caption key, its option key in the dialog's bag (default true) and whether the organiser's
  // printed columns enable it (asked again whenever the columns are saved); its state is given
  // to the printable before each print. The column area takes the given height, the transfer
  // list at its top the given one, the box below it at its position in the area.
  struct TCaseColonnes {
    const char* Nom;
    const char* CleTexte;
    const char* CleOption;
    bool (*Active)(IListeParametrable& liste);
    std::int32_t HauteurZone = 198, HauteurTransfert = 157;
    std::int32_t X = 20, Y = 173;
  };
  virtual const TCaseColonnes* CaseColonnes() const { return nullptr; }
  virtual void AppliquerCaseColonnes(TImprimableListeRessources& imprimable, bool coche) {
    (void)imprimable;
    (void)coche;
  }
  // The period in the title and the column box's option kept in the printable's own options,
  // read and written with the report's (none: in the dialog's bag under their keys); valid
  // while the printable lives.
  struct TOptionsDansImprimable {
    bool* PeriodeDansLeTitre;
    bool* CaseColonnes;
  };
  virtual std::optional<TOptionsDansImprimable> OptionsImprimable() { return std::nullopt; }
  // The selected period as the title names it (none: no calendar or no such period), and
  // whether the base holds more than one period (the option is shown only then).
  std::optional<TPeriodeTitreImp> Periode;
  bool PlusieursPeriodes = false;

  // The refusal text of the dialog (empty: it opens).
  virtual std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base);
  // The member's choices for a run: the period in the title and what the run asks.
  virtual void PreparerDemande(TDemandeListeRessource& demande) { (void)demande; }
  // A member's own controls on the panel's options pages: its group boxes and, in them, check
  // boxes, pairs of radio buttons (the first for true) and labels, each bound to one of its
  // options (ValeurOption) and enabled by another one when told.
  struct TGroupeMembre {
    const char* Nom;
    const char* CleTexte;  // nullptr: no caption
    std::int32_t X, Y, Largeur;
    // On the previous group's line: the same top, both as high as the taller one.
    bool MemeLigne = false;
    // Shown while this option is true (-1: always).
    std::int32_t MontrePar = -1;
    // On the second options page, which shows while one of its groups does.
    bool AutresOptions = false;
  };
  // Besides: date entries, lists (combo boxes) and one-line texts, each bound by its option
  // number to the member's date, list or text below; a change is given to the member, then
  // every such control of the dialog shows the member's values again.
  enum class TGenreControleMembre : std::uint8_t { Case, Radios, Libelle, Date, Liste, Texte };
  struct TOptionMembre {
    TGenreControleMembre Genre;
    const char* Nom;
    const char* CleTexte;
    std::int32_t Groupe;           // its group box
    std::int32_t X, Y, Largeur;    // in the group box
    std::int32_t Valeur = -1;      // its option (-1: a label)
    std::int32_t ActivePar = -1;   // the option that enables it (-1: always enabled)
    const char* NomSecond = nullptr;      // the radio button for false
    const char* CleTexteSecond = nullptr;
    bool SiPlusieursPeriodes = false;     // shown only when the base holds several periods
    std::int32_t Hauteur = 18;            // in pixels
    std::int32_t LongueurMax = 0;         // a text's characters (0: no bound)
    bool SecondDessous = false;           // the radio button for false under the first
  };
  virtual std::span<const TGroupeMembre> GroupesMembre() const { return {}; }
  virtual std::span<const TOptionMembre> OptionsMembre() const { return {}; }
  virtual bool* ValeurOption(std::int32_t valeur) {
    (void)valeur;
    return nullptr;
  }
  // A check box changed its option: the member may change others (the boxes then show them).
  virtual void OptionChangee(std::int32_t valeur) { (void)valeur; }
  // A date entry's value and bounds, and the date entered.
  struct TDateMembre {
    double Valeur = 0, Min = 0, Max = 0;
  };
  virtual TDateMembre DateMembre(std::int32_t valeur) {
    (void)valeur;
    return {};
  }
  virtual void ChoisirDateMembre(std::int32_t valeur, double date) {
    (void)valeur;
    (void)date;
  }
  // A list's items and selected index, and the index chosen.
  struct TListeMembre {
    std::vector<std::string> Elements;
    std::int32_t Index = -1;
  };
  virtual TListeMembre ListeMembre(std::int32_t valeur) {
    (void)valeur;
    return {};
  }
  virtual void ChoisirListeMembre(std::int32_t valeur, std::int32_t index) {
    (void)valeur;
    (void)index;
  }
  // A text's value (none: no such text), changed in place as it is typed.
  virtual std::string* TexteMembre(std::int32_t valeur) {
    (void)valeur;
    return nullptr;
  }
  // The member's options read from the dialog's bag at showing and written at closing.
  virtual void LireOptions(const TProprietes* sac) { (void)sac; }
  virtual void EcrireOptions(TProprietes& sac) { (void)sac; }
  // A member with modes keeps each mode's page settings (the report's options) in a nested bag
  // of the dialog's bag: the bag of each mode and the current mode's index in them; none: the
  // page settings are the dialog's.
  virtual std::span<const char* const> BranchesMiseEnPage() const { return {}; }
  virtual std::size_t BrancheMiseEnPageCourante() const { return 0; }
  // The dialog closes.
  virtual void Fermer() {}
  // After each run, done or failed.
  virtual void ApresImpression() {}
  // The caption keys of the three data choices (nullptr: the panel's own).
  virtual std::array<const char*, 3> ClesChoix() const { return {nullptr, nullptr, nullptr}; }
  // The data choices one under the other (none: side by side): the band's caption key, the
  // width of each choice and the step between them, in pixels.
  struct TChoixEmpiles {
    const char* CleLegende;
    std::array<int, 3> Largeurs;
    int Pas;
  };
  virtual const TChoixEmpiles* ChoixEmpiles() const { return nullptr; }
  // The caption keys of the panel's two options pages (nullptr: the panel's own).
  virtual std::array<const char*, 2> ClesPagesOptions() const { return {nullptr, nullptr}; }
  // What the member asks of the panel: the font sizes it offers (0: the panel's), the PDF
  // choice of one document per resource, whether the panel shows its data choices at all and
  // whether it offers the choice of all (without it, that choice is disabled and a saved one
  // becomes the extraction, or the selection when there is no extraction).
  struct TPanneauMembre {
    std::int32_t TailleMin = 0, TailleMax = 0;
    bool DocumentParRessource = false;
    bool AvecChoixDonnees = true;
    bool AvecChoixTout = true;
  };
  virtual TPanneauMembre PanneauMembre() const { return {}; }
};

// The contents of a member that lays its own rows and columns out on pages: its printable I
// made on the report, naming its documents after the base's resources; its own option groups
// and controls; refused with the declaration's text when none of the three data choices holds
// anything.
template <class I>
class TContenuMembreListe : public IContenuListeRessource {
 public:
  TContenuMembreListe(TNetBase* base, std::span<const TGroupeMembre> groupes, std::span<const TOptionMembre> options)
      : Base(base), Noms(base), Groupes(groupes), Controles(options) {}
  void PreparerColonnes(ICatalogueColonnes&, std::uint8_t, bool) override {}
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override {
    Rapport = dynamic_cast<TRapportOldListeZOK*>(&rapport);
    Imprimable = Creer<I>(rapport, std::vector<TFormeColonneListe>{}, liste, catalogue, mode, std::uint8_t{0});
    Imprimable->Noms = &Noms;
    return *Imprimable;
  }
  bool Paginer() const override { return true; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase*) override {
    const std::array<std::uint32_t, 3> n = Comptes();
    return n[0] + n[1] + n[2] == 0 && d.CleRefus != nullptr ? TraduireOuCle(d.CleRefus) : std::string();
  }
  std::span<const TGroupeMembre> GroupesMembre() const override { return Groupes; }
  std::span<const TOptionMembre> OptionsMembre() const override { return Controles; }

 protected:
  TNetBase* Base;
  TNomsRessourcesBase Noms;
  TRapportOldListeZOK* Rapport = nullptr;  // not owned
  I* Imprimable = nullptr;                 // owned by the report

 private:
  std::span<const TGroupeMembre> Groupes;
  std::span<const TOptionMembre> Controles;
};

// The period the displays show, as a title names it: none when the base has no calendar or
// that period does not exist. Whether the base holds more than one period.
std::optional<TPeriodeTitreImp> PeriodeTitreListe(TNetBase* base);
bool PlusieursPeriodesListe(TNetBase* base);

// The option of one class a page in the dialog's bag (default false).
inline constexpr const char* CleUneClasseParPage = "UneClasseParPage";
// The option of the period in the title in the dialog's bag (default true).
inline constexpr const char* ClePeriodeDansLeTitre = "PeriodeDansLeTitre";
bool LirePeriodeDansLeTitre(const TProprietes* sac);
void EcrirePeriodeDansLeTitre(TProprietes& sac, bool valeur);

// The refusal text of a member's dialog for the base (empty: the dialog opens).
std::string TexteRefusListe(const TDeclarationListeRessource& d, TNetBase* base);

}  // namespace brevanor
