/*
 * Turns the subject weights display into a paginated list and draws it. An adapter reads the
 * window, its data source and the class-subject relations behind one interface.
 * LignesPoidsMatieres sorts the subjects of a class and lays them out as rows tagged with a kind,
 * and the cell painter picks what to draw from that kind and the column number. The dialog content
 * joins both ends: it loads the limit texts into the printable before building the rows, since a
 * legend row carries just a number and the painter looks its words up there.
 */
#include "print/lists/PoidsMatieresImp.h"

#include <algorithm>
#include <cmath>

#include "engine/constraints/subjects/FenetrePoidsMatieres.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimablePoidsMatieres, TImprimableListeRessources)

// ---- The display over its window

std::vector<std::uint32_t> TAffichagePoidsFenetre::Classes() {
  // A selected row number past the end of the class list is skipped, so the result can be shorter
  // than the selection.
  std::vector<std::uint32_t> classes;
  for (std::uint32_t ligne : Fenetre.LignesClasses)
    if (ligne < Fenetre.ListeClasses().size()) classes.push_back(Fenetre.ListeClasses()[ligne].Classe);
  return classes;
}

std::uint8_t TAffichagePoidsFenetre::ColonneTri() { return Fenetre.ModeTriMatieres; }

namespace {

// Linear search by class identifier, because callers hold identifiers while the window's texts are
// addressed by row. ligne is written only on a match, and the pointer is good only as long as the
// window's list does not change.
const TClassePoids* poidsClasse(const TFenetrePoidsMatieres& f, std::uint32_t classe, std::size_t* ligne = nullptr) {
  const auto& l = f.ListeClasses();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].Classe == classe) {
      if (ligne != nullptr) *ligne = i;
      return &l[i];
    }
  return nullptr;
}

}  // namespace

std::string TAffichagePoidsFenetre::NomClasse(std::uint32_t classe) {
  const TClassePoids* c = poidsClasse(Fenetre, classe);
  // A class that is not in the window's list still gets a name, from the data source.
  return c != nullptr ? c->Nom : Donnees.NomClasse(classe);
}

bool TAffichagePoidsFenetre::Depassement(std::uint32_t classe) {
  const TClassePoids* c = poidsClasse(Fenetre, classe);
  return c != nullptr && c->Depassement != 0;
}

std::string TAffichagePoidsFenetre::MaximumPourUnEleve(std::uint32_t classe) {
  std::size_t ligne = 0;
  // The text is the window's own cell, column 2 of the class's row; a class without a row gives an
  // empty text.
  return poidsClasse(Fenetre, classe, &ligne) != nullptr ? Fenetre.TexteClasse(ligne, 2) : std::string();
}

std::vector<TMatiereClassePoidsImp> TAffichagePoidsFenetre::Matieres(std::uint32_t classe) {
  std::vector<TMatiereClassePoidsImp> matieres;
  const double pas = Donnees.LongueurPas();
  // At least 1, because it divides below.
  const std::uint32_t pasParHeure = std::max<std::uint32_t>(Donnees.PasParHeure(), 1);
  for (const TRelationClasseMatiereMoteur& r : Relations.RelationsDeClasse(classe)) {
    double duree = 0;
    std::uint32_t poids = 1;
    Fenetre.DureeEtPoidsClasseMatiere(classe, r.Matiere, duree, poids);
    TMatiereClassePoidsImp m;
    m.Matiere = r.Matiere;
    // The duration is turned into steps, then into minutes: with a step length of 0.5 and 2 steps
    // per hour, a duration of 1.5 is 3 steps, so 90 minutes. A step length of zero gives 0
    // minutes, and MatieresTrieesPoids then drops the subject.
    m.Minutes = pas > 0 ? static_cast<std::int32_t>(std::lround(duree / pas * 60.0 / pasParHeure)) : 0;
    m.Heures = Donnees.TexteDuree(duree);
    // The level becomes a mask with a single bit: level 3 gives 8. The cap at 10 keeps the shift
    // within the 16 bits of Poids.
    m.Poids = static_cast<std::uint16_t>(1u << std::min<std::uint32_t>(poids, 10));
    m.Couleur = 0xFFFFFF;  // white without its record
    (void)Donnees.LireMatiere(r.Matiere, m);
    matieres.push_back(std::move(m));
  }
  return matieres;
}

TLimitesPoidsImp TAffichagePoidsFenetre::Limites() {
  const TLimitesPoids l = Donnees.Limites();
  // The weekly limit comes from the window, the three others from the data source.
  return {l.LimiteMatin, l.LimiteApMidi, l.LimiteJournee, Fenetre.LimiteHebdomadaire};
}

// ---- The subjects and the rows

std::string TextePoidsMatiere(const TMatiereClassePoidsImp& m) {
  // p is the level to print, unless the mask holds another bit: mask 8 with p = 3 leaves nothing
  // and prints "3", mask 10 with p = 3 still holds bit 1 and prints "XXX". A negative p, no level,
  // prints nothing.
  const std::int32_t p = TFenetrePoidsMatieres::PlusGrandPoids(m.Poids);
  if (p < 0) return {};
  return (m.Poids & ~(1u << p)) != 0 ? "XXX" : std::to_string(p);
}

std::string TexteTotalMatiere(const TMatiereClassePoidsImp& m) {
  if (m.Minutes <= 0) return "XXX";
  // Weight times hours, rounded up to a whole number: weight 3 over 90 minutes is (270 + 59) / 60
  // = 5. The product is computed in 64 bits so that long durations do not overflow.
  const std::int64_t p = std::max(TFenetrePoidsMatieres::PlusGrandPoids(m.Poids), 0);
  return std::to_string((p * m.Minutes + 59) / 60);
}

std::vector<TMatiereClassePoidsImp> MatieresTrieesPoids(std::vector<TMatiereClassePoidsImp> matieres,
                                                        std::uint8_t colonneTri) {
  std::erase_if(matieres, [](const TMatiereClassePoidsImp& m) { return m.Minutes == 0; });
  // This first sort settles ties: the second one is stable, so subjects with equal keys stay in
  // ascending Matiere order, which is also the final order for an unknown column.
  std::stable_sort(matieres.begin(), matieres.end(),
                   [](const auto& a, const auto& b) { return a.Matiere < b.Matiere; });
  // Both sorts are ascending. Weight, hours and total are complemented so that their largest
  // values come first: ~3 is smaller than ~1 in unsigned arithmetic. Negative weights and minutes
  // are clamped to 0 before the conversion to unsigned.
  const auto cle = [colonneTri](const TMatiereClassePoidsImp& m) -> std::uint32_t {
    const std::uint32_t haut = static_cast<std::uint32_t>(std::max(TFenetrePoidsMatieres::PlusGrandPoids(m.Poids), 0));
    const std::uint32_t secondes = static_cast<std::uint32_t>(std::max(m.Minutes, 0)) * 60u;
    switch (colonneTri) {
      case 1: return m.Couleur;
      case 2: return m.RangCode;
      case 3: return m.RangLibelle;
      case 4: return ~haut;
      case 5: return ~secondes;
      case 6: return ~(secondes * haut);
      default: return 0;
    }
  };
  std::stable_sort(matieres.begin(), matieres.end(), [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
  return matieres;
}

std::vector<TLigneListeRessource> LignesPoidsMatieres(IAffichagePoidsMatieresImp& affichage, bool uneClasseParPage,
                                                      std::int32_t lignesParPage) {
  TPagesListe pages(lignesParPage, SorteBlanchePoids);
  const std::int32_t r = pages.LignesParPage();
  const std::vector<std::uint32_t> classes = affichage.Classes();
  const std::size_t nombreClasses = classes.size();
  for (std::size_t ic = 0; ic < nombreClasses; ++ic) {
    const std::uint32_t classe = classes[ic];
    const std::vector<TMatiereClassePoidsImp> matieres = MatieresTrieesPoids(affichage.Matieres(classe),
                                                                             affichage.ColonneTri());
    const std::int32_t n = static_cast<std::int32_t>(matieres.size());
    const std::string nom = CouperTexteListe(affichage.NomClasse(classe), 16);
    const std::string maximum = affichage.MaximumPourUnEleve(classe);
    const bool depassement = affichage.Depassement(classe);
    // s counts the subjects already placed, k the rows added for this class, h the header lines of
    // the block under way, and q holds the number of the last subject row. q starts at -1000 so
    // that a blank row before the first subject cannot pass for a legend row.
    std::int32_t s = 0, k = 0, h = 0, q = -1000;
    bool permises = false, fin = false;
    // A whole page of the class without a subject line while subjects remain: the page cannot
    // hold a block, and the rows would grow without end.
    bool pageEntiere = false, matiereSurPage = false;
    do {
      const std::int32_t l = pages.LigneSuivante();
      ++k;
      if (l == 1) {
        pageEntiere = true;
        matiereSurPage = false;
      }
      TLigneListeRessource& ligne = pages.Ajouter();
      ligne.Ressource = classe;
      ligne.GenreImp = GenreImpClasse;
      ligne.Marque = depassement;
      ligne.Ligne = 0;
      ligne.Etendue = 1;
      // l - h is the row where the block starts, constant through its four lines. The first test
      // wants the header and all n subjects to end by row r - 2: with r = 40 and n = 10, a start
      // at row 25 at the latest. The second serves a class too long for a whole page, and splits
      // it if three subject lines fit under the header: with r = 40 and n = 50, a start at row 32
      // puts subjects on rows 36 to 38.
      if ((l < 5 || k < 5) && (r - n - 5 >= l - h || (r < n + 6 && r + h - l > 7))) {
        ligne.Sorte = l <= 4 ? l : k;
        ligne.Textes = {nom, maximum};
        if (++h == 4) {
          permises = true;
          h = 0;
        }
        fin = false;
      } else if (s < n && permises && l <= r - 2) {
        // Reached only once a complete header stands above on this page: permises is set by the
        // fourth header line and cleared by a blank row, so subjects carried over to a new page
        // wait for the repeated header.
        const TMatiereClassePoidsImp& m = matieres[static_cast<std::size_t>(s++)];
        ligne.Sorte = std::max(k, 5);
        ligne.Valeur = (s == n || l == r - 2) ? 1 : 0;  // the last subject line of the class or page
        ligne.Fond = static_cast<TColor>(m.Couleur);
        ligne.Textes = {m.Code, m.Libelle, TextePoidsMatiere(m), m.Heures, TexteTotalMatiere(m)};
        q = ligne.Numero;
        matiereSurPage = true;
      } else {
        ligne.Etendue = 0;
        // The legend takes the third and fourth rows after the last subject line: with q = 20,
        // rows 21 and 22 stay empty, 23 carries the title and 24 the limits. A class followed by
        // another on the same page ends at its first blank row and so gets no legend.
        ligne.Ligne = ligne.Numero == q + 3 ? 1 : ligne.Numero == q + 4 ? 2 : 0;
        ligne.Sorte = l >= r - 1 ? r - l - 2 : SorteBlanchePoids;
        // When another class follows, one blank row is enough to end this one; the last class pads
        // its page to the bottom.
        fin = l == r || (nombreClasses > 1 && ic + 1 < nombreClasses);
        permises = false;
      }
      if (l == r && pageEntiere && !matiereSurPage && s < n) {
        std::string t;
        TraduireCle("ImprimableListeTransEspaceInsuffisant", t);
        throw EExceptionImpressionAnnoncee(t);
      }
    } while (uneClasseParPage ? !(pages.EnHautDePage() && s >= n) : !(fin && s >= n));
  }
  // Lignes is a member of a local object, so without the explicit move the whole list would be
  // copied.
  return std::move(pages.Lignes);
}

// ---- The printable

std::vector<std::string> TImprimablePoidsMatieres::TextesDesLimites(const TLimitesPoidsImp& l) {
  const auto valeur = [](std::int32_t v) { return v == 0 ? TraduireOuCle("FicPoidsMaAucune") : std::to_string(v); };
  // The order is a contract with the legend in DessinerCellule: index 0 is the title, then label i
  // sits at 1 + 2i and its value at 2 + 2i.
  return {TraduireOuCle("FicPoidsMaLimitesTitre"),  TraduireOuCle("FicPoidsMaLimiteMatin"),   valeur(l.Matin),
          TraduireOuCle("FicPoidsMaLimiteApMidi"),  valeur(l.ApresMidi),                      TraduireOuCle("FicPoidsMaLimiteJournee"),
          valeur(l.Journee),                        TraduireOuCle("FicPoidsMaLimiteSemaine"), valeur(l.Semaine)};
}

void TImprimablePoidsMatieres::DefinirColonnes() {
  // Widths follow the font size: at size 9 the columns need 4 x 180 + 675 + 80 = 1475, and any
  // surplus goes to column 7, which stays empty.
  const std::int32_t u = static_cast<std::int32_t>(LargeurImprimable() * 10);
  const std::int32_t s = Options().Police.TailleSouhaitee;
  const std::int32_t c = 20 * s, d = 75 * s, e = 4 * c + d;
  const bool nb = EstNoirEtBlanc();
  // In black and white the colour column shrinks to zero but still exists, because it draws the
  // class name, the maximum and the legend across the other columns.
  const std::int32_t couleur = nb ? 0 : 80;
  std::array<std::int32_t, 7> l{couleur, c, d, c, c, c, 0};
  if (u >= e + couleur) {
    l[6] = u - e - couleur;
  } else {
    // Too narrow for the font: four columns take 13 % each and the label 48 %, which together make
    // the whole remaining width.
    const double reste = u - couleur;
    const auto etroite = static_cast<std::int32_t>(0.13 * reste);
    l = {couleur, etroite, static_cast<std::int32_t>(0.48 * reste), etroite, etroite, etroite, 0};
  }
  for (std::int32_t k = 1; k <= 7; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& cv) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, r, cv);
        },
        l[static_cast<std::size_t>(k - 1)]);
}

void TImprimablePoidsMatieres::DessinerCellule(std::int32_t k, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  TRect r = cellule;
  const auto limite = [&](std::size_t i) { return i < TextesLimites.size() ? TextesLimites[i] : std::string(); };
  if (l.Etendue == 0) {
    // A blank row: the legend after the last subject line, drawn by the colour column.
    if (k != 1 || l.Ligne == 0) return;
    EtendueColonnes(r, 1, 7);
    if (l.Ligne == 1) {
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, ".", true, 0, limite(0));
      return;
    }
    AppliquerPolice(c, clBlack, 0);
    const auto legende = [&](bool court) {
      static constexpr const char* courts[] = {"FicImpRessourceMatierePoidsMatin", "FicImpRessourceMatierePoidsApresMidi",
                                               "FicImpRessourceMatierePoidsJournée", "FicImpRessourceMatierePoidsSemaine"};
      std::string t = "  ";
      for (std::size_t i = 0; i < 4; ++i)
        t += (i > 0 ? "      " : "") + (court ? TraduireOuCle(courts[i]) : limite(1 + 2 * i)) + " " + limite(2 + 2 * i);
      return t;
    };
    std::string t = legende(false);
    // The long labels give way to the short ones when the line would not fit, with the width of
    // two "i" kept as a margin.
    if (c.LargeurTexte(t) > r.Largeur() - 2 * c.LargeurTexte("i")) t = legende(true);
    DessinerTexte(c, r, ".", true, 0, t);
    return;
  }
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  switch (l.Sorte) {
    case 1: return;
    case 2:
      if (k != 1) return;
      EtendueColonnes(r, 1, 6);
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, ".", true, 0, texte(0));
      return;
    case 3:
      if (k != 1) return;
      EtendueColonnes(r, 1, 6);
      DessinerFond(c, r, true, clWhite);
      // Red marks a class whose Depassement flag is set.
      AppliquerPolice(c, l.Marque ? clRed : clBlack, 0);
      DessinerTexte(c, r, ".", true, DT_RIGHT,
                    TraduireOuCle("FicImpRessourceMatierePoidsPedagogiqueMaximumPourUnEleve") + " " + std::string(texte(1)));
      DessinerBordures(c, r, clBlack, BordureBas);
      return;
    case 4: {
      if (k == 7) return;
      DessinerFond(c, r, true, clSilver);
      if (k == 1) {
        TRect carre = r;
        CentrerCarre(carre, 0.875);
        if (const IImageImp* image = Image ? Image("PaletteDesCouleurs") : nullptr)
          DessinerImage(c, carre, clSilver, false, image);
      } else {
        static constexpr const char* cles[] = {"FicPoidsMaCode", "FicPoidsMaLibelle", "FicPoidsMaPoids",
                                               "FicPoidsMaDuree", "FicPoidsMaTotal"};
        AppliquerPolice(c, clBlack, StyleGras);
        DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, TraduireOuCle(cles[k - 2]));
      }
      DessinerBordures(c, r, clBlack, tous);
      return;
    }
    default: break;
  }
  if (k == 7) return;
  if (k == 1) {
    if (EstNoirEtBlanc() || r.Largeur() <= 0) return;
    DessinerFond(c, r, false, l.Fond);
    DessinerBordures(c, r, clBlack, tous);
    return;
  }
  DessinerFond(c, r, true, clWhite);
  AppliquerPolice(c, clBlack, 0);
  // Columns 2 to 6 show Textes 0 to 4 in order; from the weight column on, they are aligned right.
  DessinerTexte(c, r, ".", true, (k >= 4 ? DT_RIGHT : 0) | DT_VCENTER, texte(static_cast<std::size_t>(k - 2)));
  DessinerBordures(c, r, clBlack, tous);
}

// ---- The dialog

namespace {

using TGMp = IContenuListeRessource::TGroupeMembre;
using TOMp = IContenuListeRessource::TOptionMembre;

constexpr TGMp groupesPoids[] = {{"GroupBoxMiseEnPage", "FicImpRessourceMatierePoidsOptions", 8, 8, 520}};
constexpr TOMp optionsPoids[] = {
    {IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxClasseparPage",
     "FicImpRessourceCoursListeUneClasseParPage", 0, 12, 20, 480, 0},
    {IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxPeriodeDansLeTitre",
     "FicImpRessourceMatierePoidsPeriodeDansLeTitre", 0, 12, 40, 480, 1, -1, nullptr, nullptr, true},
};

}  // namespace

const TDeclarationListeRessource DeclarationPoidsMatieres{
    "TFicheImpRessourceMatierePoids",
    0,
    0,
    "FicImpRessourceMatierePoidsTitre",
    "FicImpRessourceMatierePoidsTitreFenetre",
    553,
    480,
    false,
    false,
    "WinImpressionPourImprimerPoidsPedagogiques",
    nullptr,
};

// The display is kept by reference and must outlive this content.
TContenuPoidsMatieresImp::TContenuPoidsMatieresImp(TNetBase* base, IAffichagePoidsMatieresImp& affichage)
    : TContenuMembreListe(base, groupesPoids, optionsPoids), Affichage(affichage) {}

std::array<std::uint32_t, 3> TContenuPoidsMatieresImp::Comptes() {
  const auto n = static_cast<std::uint32_t>(Affichage.Classes().size());
  return {n, 0, 0};
}

void TContenuPoidsMatieresImp::PreparerDemande(TDemandeListeRessource& demande) {
  demande.PeriodeDansLeTitre = Options.PeriodeDansLeTitre;
  demande.Periode = Periode;
}

std::vector<TLigneListeRessource> TContenuPoidsMatieresImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr) return {};
  // Must precede the drawing: without these texts the legend rows would come out without labels or
  // values.
  Imprimable->TextesLimites = TImprimablePoidsMatieres::TextesDesLimites(Affichage.Limites());
  // Printing one document per class also forces the page break, since a page shared by two classes
  // could not be divided between documents.
  return LignesPoidsMatieres(Affichage, Options.UneClasseParPage || Imprimable->EstUnDocumentParRessource(),
                             Imprimable->LignesParPage);
}

bool* TContenuPoidsMatieresImp::ValeurOption(std::int32_t valeur) {
  // Hands out the address of the option itself, so a write through it changes what LignesListe and
  // PreparerDemande read next; any other number has no option.
  return valeur == 0 ? &Options.UneClasseParPage : valeur == 1 ? &Options.PeriodeDansLeTitre : nullptr;
}

}  // namespace brevanor
