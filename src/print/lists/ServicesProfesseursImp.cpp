/*
 * Prints the service list of teachers as rows of disciplines, teachers, subjects and courses, with
 * a closing total row when no page option is chosen. The dialog content keeps the options and uses
 * them twice: PreparerDemande makes the set of printed columns, LignesListe makes the rows. The
 * printable draws a two-line heading, then each cell from the texts, colours and styles stored in
 * its row. Column numbers, colour slots and text fields are three separate numberings, tied
 * together by the table in DessinerCase. Colonnes has to be set before DefinirColonnes, which
 * reads it.
 */
#include "print/lists/ServicesProfesseursImp.h"

#include <algorithm>
#include <tuple>

#include "kernel/Traduire.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableServiceProfesseur, TImprimableListeRessources)

IServicesProfesseursImp*& AffichageServicesProfesseurs() {
  static IServicesProfesseursImp* affichage = nullptr;
  return affichage;
}

namespace {

constexpr std::uint8_t tousCotesSp = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// Valeurs holds three runs of 15: backgrounds at 0 to 14, inks at 15 to 29, styles at 30 to 44.
// There are sixteen columns, so two of them share a slot: 13 and 14 both read slot 15.
constexpr std::size_t slotsSp = 15;

// The keys of the options in the order they are written, and their fields.
struct TCleOptionSp {
  const char* Cle;
  bool TOptionsServiceProfesseur::*Champ;
};
constexpr TCleOptionSp clesSp[] = {
    {"OnImprimeUnePageParDiscipline", &TOptionsServiceProfesseur::UnePageParDiscipline},
    {"OnImprimeUnePageParProfesseur", &TOptionsServiceProfesseur::UnePageParProfesseur},
    {"OnImprimeNAssuree", &TOptionsServiceProfesseur::NonAssure},
    {"OnImprimeBesoins", &TOptionsServiceProfesseur::Besoins},
    {"OnImprimeHSA", &TOptionsServiceProfesseur::HSA},
    {"OnImprimeAHE", &TOptionsServiceProfesseur::AHE},
    {"OnImprimeHEff", &TOptionsServiceProfesseur::HeuresEffectives},
    {"OnImprimePonderation", &TOptionsServiceProfesseur::Ponderation},
    {"OnImprimeOccupation", &TOptionsServiceProfesseur::Occupation},
    {"OnImprimeApport", &TOptionsServiceProfesseur::Apport},
    {"OnImprimeAlternance", &TOptionsServiceProfesseur::Alternance},
    {"OnImprimeModalite", &TOptionsServiceProfesseur::Modalite},
};

// An empty function counts as no feature; called untested, it would throw.
bool avecSp(const std::function<bool(std::string_view)>& f, std::string_view cle) { return f && f(cle); }

}  // namespace

TOptionsServiceProfesseur LireOptionsServiceProfesseur(const TProprietes* sac,
                                                       const std::function<bool(std::string_view)>& fonctionnalite) {
  TOptionsServiceProfesseur o;
  // These two defaults depend on the features. They are set before the bag is read because the
  // present value of a field is the default given to LireBooleen: a saved value replaces it, a
  // missing key leaves it.
  o.NonAssure = avecSp(fonctionnalite, "ServiceCoursNonAssure");
  o.Besoins = avecSp(fonctionnalite, "PrevisionServices");
  if (sac == nullptr) return o;
  for (const TCleOptionSp& k : clesSp) o.*k.Champ = sac->LireBooleen(k.Cle, o.*k.Champ);
  return o;
}

void EcrireOptionsServiceProfesseur(TProprietes& sac, const TOptionsServiceProfesseur& o) {
  TOptionsServiceProfesseur c = o;
  for (const TCleOptionSp& k : clesSp) sac.EchangerBooleen(k.Cle, c.*k.Champ, seEcrire);
}

std::string TexteDisciplineServiceProfesseur(std::string_view nom, std::string_view libelle) {
  // Without a name the label is ignored and a translated text stands for the discipline. Otherwise
  // the name and a space are cut to 9 and the whole to 24: a name of 5 characters leaves 18 for
  // the label.
  if (nom.empty()) return TraduireOuCle("FicServiSansDiscipline");
  return CouperTexteListe(CouperTexteListe(std::string(nom) + " ", 9) + std::string(libelle), 24);
}

std::vector<TLigneListeRessource> LignesServiceProfesseur(const std::vector<TLigneServiceProfesseurImp>& lignes,
                                                          const TTotauxServiceProfesseur& totaux,
                                                          const TDemandeServiceProfesseur& d) {
  TPagesListe pages(d.LignesParPage, SorteBlancheServiceProf);
  const TJeuxCouleurs& jeu = d.Couleurs;
  // A row made here has its 16 texts and 45 values from the start, white with ink and style 0, so
  // the code below sets just what differs and DessinerCase can index without a check. The
  // reference is for immediate use, as a further Ajouter may move the rows.
  const auto nouvelle = [&]() -> TLigneListeRessource& {
    TLigneListeRessource& l = pages.Ajouter();
    l.Textes.assign(16, std::string());
    l.Valeurs.assign(3 * slotsSp, 0);
    for (std::size_t s = 0; s < slotsSp; ++s) l.Valeurs[s] = clWhite;
    return l;
  };
  // Slots count from 1 and both ends are included. For a subject, 3 to 15 fills backgrounds 2 to
  // 14, inks 17 to 29 and styles 32 to 44.
  const auto couleurs = [](TLigneListeRessource& l, std::size_t premier, std::size_t dernier, TColor fond, TColor encre,
                           std::uint8_t style) {
    for (std::size_t s = premier; s <= dernier; ++s) {
      l.Valeurs[s - 1] = fond;
      l.Valeurs[slotsSp + s - 1] = encre;
      l.Valeurs[2 * slotsSp + s - 1] = style;
    }
  };
  const auto ajouter = [&](const TLigneServiceProfesseurImp& m) {
    TLigneListeRessource& l = nouvelle();
    if (!m.AvecReference) {
      l.Sorte = SorteDisciplineServiceProf;
      couleurs(l, 1, 15, jeu.Foncee, clWhite, StyleGras);
    } else if (!m.AvecMatiere) {
      l.Sorte = SorteProfesseurServiceProf;
      // A row whose reference is that of its group gets a coloured, bold name cell; otherwise the
      // name stays plain on white. Slots 3 to 15 are coloured in both cases.
      const bool propre = m.Reference == m.GroupeReference;
      couleurs(l, 2, 2, propre ? jeu.Moyen2 : clWhite, clBlack, propre ? StyleGras : 0);
      couleurs(l, 3, 15, jeu.Moyen2, clBlack, StyleGras);
    } else if (!m.AvecCours) {
      l.Sorte = SorteMatiereServiceProf;
      couleurs(l, 3, 15, jeu.Claire, clBlack, StyleGras);
    } else {
      l.Sorte = SorteCoursServiceProf;
      if (m.NumeroBase != d.BasePrincipale) couleurs(l, 1, 15, clWhite, clBlack, StyleItalique);
    }
    l.Marque = m.AvecCours && m.CoEnseignement;
    // The order is that of the text fields, not of the columns: not assured is field 15 here but
    // column 14. Entry 0 is null because the discipline's text is put together separately, and the
    // loop starts at 1.
    const std::string* textes[] = {nullptr,       &m.Professeur,  &m.Matiere, &m.Classes,   &m.Modalite,
                                   &m.Alternance, &m.Apport,      &m.Occupation, &m.Ponderation,
                                   &m.HeuresEffectives, &m.AHE,   &m.HSAPlus, &m.HSAMoins,  &m.Besoins,
                                   &m.BesoinsTRMD, &m.NonAssure};
    l.Textes[0] = TexteDisciplineServiceProfesseur(m.NomDiscipline, m.LibelleDiscipline);
    for (std::size_t i = 1; i < 16; ++i) l.Textes[i] = CouperTexteListe(*textes[i], i <= 3 ? 50 : 20);
  };
  const auto finirPage = [&] {
    // The block ends before the page is filled, so that its bottom border falls on a real row:
    // DessinerCase draws nothing on the blank ones.
    pages.FinirBloc();
    pages.CompleterPage();
  };
  const TLigneServiceProfesseurImp* discipline = nullptr;
  bool premierProfesseur = true;
  for (const TLigneServiceProfesseurImp& m : lignes) {
    const bool estDiscipline = !m.AvecReference;
    // The discipline row is held back and repeated above each teacher, after the page break: D1,
    // P1, P2, D2, P3 gives the pages D1 P1, D1 P2 and D2 P3. A discipline without a teacher row
    // prints nothing, and this option wins if both are set. The pointer stays valid since it leads
    // into lignes, which the loop does not change.
    if (d.UnePageParProfesseur) {
      if (estDiscipline) {
        discipline = &m;
        continue;
      }
      if (!m.AvecMatiere) {
        if (!premierProfesseur) finirPage();
        premierProfesseur = false;
        if (discipline != nullptr) ajouter(*discipline);
      }
    } else if (d.UnePageParDiscipline && estDiscipline && pages.Nombre() > 0) {
      finirPage();
    }
    ajouter(m);
  }
  // Paged lists end without a total. Their last block is closed here; a list without page options
  // closes no block, the frame of the total row or the foot of the page closing the cells above.
  if (d.UnePageParDiscipline || d.UnePageParProfesseur) {
    pages.FinirBloc();
    return std::move(pages.Lignes);
  }
  TLigneListeRessource& total = nouvelle();
  total.Sorte = SorteDisciplineServiceProf;
  // The total borrows the discipline's kind to get its span over columns 1 to 4; Valeur 1 tells
  // DessinerCase to draw it on silver.
  total.Valeur = 1;
  couleurs(total, 1, 6, clSilver, clWhite, 0);
  couleurs(total, 7, 15, jeu.Foncee, clWhite, StyleGras);
  total.Textes[0] = TraduireOuCle("FicImpServiceProfesseurTotal");
  // Service, occupation, weighting, effective hours, AHE, overtime, negative overtime, not
  // assured, needs, forecast needs into their fields.
  static constexpr std::size_t champs[] = {6, 7, 8, 9, 10, 11, 12, 15, 13, 14};
  // totaux[i] goes to field champs[i], so each total needs an entry in champs. The totals put not
  // assured before the needs, whereas the fields have it last: totaux[7] goes to field 15 and
  // totaux[8] to field 13. Field 14 stays empty without the forecast needs.
  for (std::size_t i = 0; i < totaux.size(); ++i)
    if (champs[i] != 14 || d.AvecBesoinsTRMD) total.Textes[champs[i]] = CouperTexteListe(totaux[i], 20);
  return std::move(pages.Lignes);
}

std::int32_t TColonnesServiceProfesseur::Poids() const {
  // Entry 0 is a filler so that the column number serves as index. DefinirColonnes holds the same
  // table and divides the width by this sum, so the two have to change together. The four fixed
  // columns weigh 700, all sixteen 2400.
  static constexpr std::int32_t poids[] = {0, 100, 200, 200, 200, 100, 100, 150, 150,
                                           150, 150, 150, 150, 150, 150, 150, 150};
  std::int32_t w = 0;
  for (std::size_t k = 1; k <= 16; ++k)
    if (Imprimee[k]) w += poids[k];
  return w;
}

TColonnesServiceProfesseur ColonnesServiceProfesseur(const TOptionsServiceProfesseur& o,
                                                     const std::function<bool(std::string_view)>& fonctionnalite,
                                                     bool avecBesoinsTRMD, bool nomsPonderations) {
  TColonnesServiceProfesseur c;
  c.NomsPonderations = nomsPonderations;
  // Indexed by column number, entry 0 unused. The overtime option governs columns 12 and 13, the
  // second needing its feature too. The needs option governs 15 and 16, so 16 is never printed
  // without 15, on which their shared heading relies.
  c.Imprimee = {false,
                true,
                true,
                true,
                true,
                o.Modalite && avecSp(fonctionnalite, "GestionModalite"),
                o.Alternance,
                o.Apport,
                o.Occupation,
                o.Ponderation,
                o.HeuresEffectives,
                o.AHE,
                o.HSA,
                o.HSA && avecSp(fonctionnalite, "HSAnegatif"),
                // A saved option prints its column even with the feature off.
                o.NonAssure,
                o.Besoins,
                o.Besoins && avecBesoinsTRMD};
  return c;
}

void TImprimableServiceProfesseur::DefinirColonnes() {
  // Two heading lines are needed because the needs columns can have a common title above their own
  // ones.
  GetOptionsOldListe().NombreLignesEnTete = 2;
  static constexpr std::int32_t poids[] = {0, 100, 200, 200, 200, 100, 100, 150, 150,
                                           150, 150, 150, 150, 150, 150, 150, 150};
  // The floor of 1 avoids a division by zero when no column is printed. The widths are cut to
  // whole numbers, so they add up to the space or a little less: with 1000 to share among the four
  // fixed columns, 142 and three times 285 make 997.
  const std::int32_t w = std::max(Colonnes.Poids(), 1);
  const double a = LargeurImprimable() * 10 / w;
  for (std::int32_t k = 1; k <= 16; ++k) {
    if (!Colonnes.Imprimee[static_cast<std::size_t>(k)]) continue;
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (titre)
            DessinerEnTete(k, ligne, r, c);
          else if (donnee && LigneCourante() != nullptr)
            DessinerCase(k, r, c);
        },
        static_cast<std::int32_t>(poids[k] * a));
  }
}

void TImprimableServiceProfesseur::DessinerEnTete(std::int32_t k, std::int32_t ligne, const TRect& cellule,
                                                  TCanevasImp& c) {
  TRect r = cellule;
  const auto titre = [&](const std::string& t, bool raccourcir) {
    DessinerCellule(c, r, raccourcir, clBlack, StyleGras, clSilver, tousCotesSp, DT_CENTER | DT_VCENTER, t);
  };
  const bool besoinsTRMD = Colonnes.Imprimee[16];
  if (k == 15 || k == 16) {
    // On the first line, column 15 draws the common title over both needs columns when 16 is
    // printed, and 16 draws nothing as it lies under that span. The second line gives each its own
    // title.
    if (ligne == 0) {
      if (k == 16) return;
      if (besoinsTRMD) {
        EtendueColonnes(r, 15, 16);
        titre(TraduireOuCle("FicAffServiceProfesseurBesoins"), true);
      } else {
        // In its own cell, one point smaller.
        const std::int32_t taille = c.Police.Taille();
        c.Police.SetTaille(taille - 1);
        DessinerFond(c, r, true, clSilver);
        AppliquerPolice(c, clBlack, StyleGras);
        // Set again after AppliquerPolice, so that the smaller size holds whatever that call sets.
        // The former size comes back at the end because the canvas goes on to other cells.
        c.Police.SetTaille(taille - 1);
        DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, TraduireOuCle("FicAffServiceProfesseurBesoins"));
        DessinerBordures(c, r, clBlack, tousCotesSp);
        c.Police.SetTaille(taille);
      }
    } else {
      titre(TraduireOuCle(k == 15 ? "FicAffServiceProfesseurBesoinsReels" : "FicAffServiceProfesseurBesoinsTRMD"), true);
    }
    return;
  }
  // The other columns have one title over both lines, drawn with the first, so the second has
  // nothing left to draw.
  if (ligne != 0) return;
  EtendueLignes(r, 0, 1);
  static constexpr const char* cles[] = {nullptr,
                                         "FicAffServiceProfesseurDisciplines",
                                         "FicAffServiceProfesseurProfesseur",
                                         "FicAffServiceProfesseurMatiere",
                                         "FicAffServiceProfesseurClasse",
                                         "FicAffServiceProfesseurMod",
                                         "FicAffServiceProfesseurAlt",
                                         "FicAffServiceProfesseurApport",
                                         "FicAffServiceProfesseurOcc",
                                         nullptr,
                                         "FicAffServiceProfesseurDureePon",
                                         "FicAffServiceProfesseurAHE",
                                         "FicAffServiceProfesseurHSAPlus",
                                         "FicAffServiceProfesseurHSAMoins",
                                         "FicAffServiceProfesseurNonAssure"};
  // Column 9 is null in the table because its title depends on NomsPonderations, which also
  // chooses the label of its box in the dialog.
  const char* cle = k == 9 ? (Colonnes.NomsPonderations ? "FicAffServiceProfesseurPonderation"
                                                        : "FicAffServiceProfesseurEcart")
                           : cles[k];
  titre(TraduireOuCle(cle), k != 7 && k != 8);
}

void TImprimableServiceProfesseur::DessinerCase(std::int32_t k, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  // This has to come before any text or value is read: a blank row of a page fill is not made by
  // nouvelle, so it need not have the 16 texts and 45 values that the lambdas below index
  // unchecked.
  if (l.Sorte == SorteBlancheServiceProf || l.Etendue == 0) return;
  TRect r = cellule;
  const auto slot = [&](std::int32_t s) {
    const auto i = static_cast<std::size_t>(s - 1);
    return std::tuple{static_cast<TColor>(l.Valeurs[i]), static_cast<TColor>(l.Valeurs[slotsSp + i]),
                      static_cast<std::uint8_t>(l.Valeurs[2 * slotsSp + i])};
  };
  const auto texte = [&](std::size_t i) { return std::string_view(l.Textes[i]); };
  const std::int32_t lignesParPage = std::max(GetOptionsOldListe().NombreLignesParPage, 1);
  const std::uint8_t fermeture = l.FinDeBloc || l.Numero % lignesParPage == 0 ? BordureBas : 0;
  const bool total = l.Sorte == SorteDisciplineServiceProf && l.Valeur == 1;
  if (k == 1) {
    const auto [fond, encre, style] = slot(1);
    if (l.Sorte == SorteDisciplineServiceProf) {
      EtendueColonnes(r, 1, 4);
      DessinerCellule(c, r, true, clWhite, total ? 0 : style, total ? clSilver : fond, tousCotesSp, DT_VCENTER,
                      texte(0));
      return;
    }
    DessinerFond(c, r, true, fond);
    // Teacher and subject rows repeat the discipline in grey; a course row does so, in italic,
    // just at the head of a page, where the rows naming it can be on the page before.
    if (l.Sorte != SorteCoursServiceProf || l.PremiereDePage) {
      AppliquerPolice(c, clGray, l.Sorte == SorteCoursServiceProf ? StyleItalique : style);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
    }
    DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | fermeture);
    return;
  }
  if (k == 2) {
    if (l.Sorte == SorteDisciplineServiceProf) return;
    if (l.Sorte == SorteProfesseurServiceProf) {
      const auto [fond, encre, style] = slot(2);
      EtendueColonnes(r, 2, 4);
      DessinerCellule(c, r, true, clBlack, style, fond, tousCotesSp, DT_VCENTER, texte(1));
      return;
    }
    const auto [fond, encre, style] = slot(2);
    const auto style1 = std::get<2>(slot(1));
    DessinerFond(c, r, true, fond);
    if (l.Sorte != SorteCoursServiceProf || l.PremiereDePage) {
      AppliquerPolice(c, clGray, l.Sorte == SorteCoursServiceProf ? StyleItalique : style1);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(1));
    }
    DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | fermeture);
    return;
  }
  // Relies on the discipline and teacher kinds being numbered below the subject and course kinds.
  if ((k == 3 || k == 4) && l.Sorte <= SorteProfesseurServiceProf) return;  // under the spans
  // Column: its slot, its field, its alignment.
  static constexpr struct {
    // Entries 0 to 2 are fillers, as columns 1 and 2 have returned by now. For the needs, slots
    // follow the text fields and not the columns: column 15 reads slot and field 13, column 16
    // slot and field 14.
    std::int32_t Slot;
    std::size_t Champ;
    std::uint32_t Format;
    bool Raccourcir;
  } cases[] = {{0, 0, 0, false},
               {1, 0, 0, false},
               {2, 1, 0, false},
               {3, 2, 0, true},
               {4, 3, 0, true},
               {5, 4, 0, false},
               {6, 5, DT_CENTER | DT_VCENTER, false},
               {7, 6, DT_RIGHT | DT_VCENTER, false},
               {8, 7, DT_RIGHT | DT_VCENTER, false},
               {9, 8, DT_RIGHT | DT_VCENTER, false},
               {10, 9, DT_RIGHT, false},
               {11, 10, DT_RIGHT, false},
               {12, 11, DT_RIGHT | DT_VCENTER, false},
               {15, 12, DT_RIGHT | DT_VCENTER, false},
               {15, 15, DT_RIGHT | DT_VCENTER, false},
               {13, 13, DT_RIGHT | DT_VCENTER, false},
               {14, 14, DT_RIGHT | DT_VCENTER, false}};
  const auto& k_ = cases[k];
  const auto [fond, encre, style] = slot(k_.Slot);
  if (k == 5) {
    DessinerFond(c, r, true, fond);
    if (l.Marque) {
      // The picture comes between the background and the text, so the text stays on top. In a cell
      // 20 high, the area given to CentrerCarre is 18 wide, against the right edge.
      const auto large = static_cast<std::int32_t>(0.9 * r.Hauteur());
      TRect carre{r.Right - large, r.Top, r.Right, r.Bottom};
      CentrerCarre(carre, 0.8);
      if (const IImageImp* i = Image ? Image("CoursCoEnseignement") : nullptr) DessinerImage(c, carre, clNone, false, i);
    }
    AppliquerPolice(c, encre, style);
    DessinerTexte(c, r, ".", false, DT_VCENTER, texte(k_.Champ));
    DessinerBordures(c, r, clBlack, tousCotesSp);
    return;
  }
  DessinerCellule(c, r, k_.Raccourcir, encre, style, fond, tousCotesSp, k_.Format == 0 ? DT_VCENTER : k_.Format,
                  texte(k_.Champ));
}

// ---- The dialog

namespace {

using TGMp = IContenuListeRessource::TGroupeMembre;
using TOMp = IContenuListeRessource::TOptionMembre;
constexpr auto CaseSp = IContenuListeRessource::TGenreControleMembre::Case;
// The option that enables the one-page-per-teacher box.
constexpr std::int32_t optionPageProfesseurPermise = 12;

constexpr TGMp groupesServiceProf[] = {{"GroupBoxOption", "WinImpressionDisposition", 8, 8, 520},
                                       {"GroupBoxRubrique", "WinImpressionContenu", 8, 76, 520}};

}  // namespace

const TDeclarationListeRessource DeclarationServiceProfesseur{
    "TFicheImpServiceProfesseur",
    0,
    0,
    "FicImpServiceProfesseurServiceDesProfesseurs",
    "FicImpServiceProfesseurImpressionServiceDesProfesseurs",
    553,
    520,
    false,
    false,
    nullptr,
    nullptr,
};

TContenuServiceProfesseurImp::TContenuServiceProfesseurImp(TNetBase* base, IServicesProfesseursImp* services,
                                                           std::function<bool(std::string_view)> fonctionnalite,
                                                           std::int32_t basePrincipale)
    : TContenuMembreListe(base, groupesServiceProf, {}), Services(services), Fonctionnalite(std::move(fonctionnalite)),
      BasePrincipale(basePrincipale) {
  const bool noms = Services != nullptr && Services->NomsPonderations();
  // The base was given no options: the list is filled here because one label depends on the
  // display and two boxes on features. The number after the position and size, 0 to 11, is the
  // index of the box in ValeurOption.
  Controles = {
      {CaseSp, "UnePageParDiscipline", "FicImpServiceProfesseurUneDisciplineParPage", 0, 12, 20, 480, 0},
      {CaseSp, "UnePageParProfesseur", "FicImpServiceProfesseurUnProfesseurParPage", 0, 12, 40, 480, 1,
       optionPageProfesseurPermise},
      {CaseSp, "colModalite", "FicImpServiceProfesseurModalite", 1, 12, 20, 120, 2},
      {CaseSp, "colAlternance", "FicImpServiceProfesseurAlternance", 1, 140, 20, 120, 3},
      {CaseSp, "colApport", "FicImpServiceProfesseurApport", 1, 268, 20, 120, 4},
      {CaseSp, "colOccupation", "FicImpServiceProfesseurOccupation", 1, 396, 20, 120, 5},
      {CaseSp, "colPonderation", noms ? "FicAffServiceProfesseurPonderation" : "FicAffServiceProfesseurEcart", 1, 12,
       40, 120, 6},
      {CaseSp, "colHEff", "FicImpServiceProfesseurHEff", 1, 140, 40, 120, 7},
      {CaseSp, "colAHE", "FicImpServiceProfesseurAHE", 1, 268, 40, 120, 8},
      {CaseSp, "colHSA", "FicImpServiceProfesseurHSA", 1, 396, 40, 120, 9},
  };
  if (avecSp(Fonctionnalite, "ServiceCoursNonAssure"))
    Controles.push_back({CaseSp, "colNAssuree", "FicAffServiceProfesseurNonAssure", 1, 12, 60, 200, 10});
  if (avecSp(Fonctionnalite, "PrevisionServices"))
    Controles.push_back({CaseSp, "colBesoins", "FicImpServiceProfesseurBesoins", 1, 268, 60, 200, 11});
  // Read once, at construction: level 1 forbids one page per teacher, and without a display the
  // option stays permitted.
  PageProfesseurPermise = Services == nullptr || Services->NiveauDeploiement() != 1;
}

std::string TContenuServiceProfesseurImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  return Services == nullptr || Services->Lignes().empty() ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer")
                                                           : std::string();
}

bool* TContenuServiceProfesseurImp::ValeurOption(std::int32_t valeur) {
  TOptionsServiceProfesseur& o = Options;
  // The order follows the numbers of the boxes. Entry 12 is not an option of the bag but the state
  // that enables the teacher box, reached through the same pointers.
  bool* options[] = {&o.UnePageParDiscipline, &o.UnePageParProfesseur, &o.Modalite, &o.Alternance, &o.Apport,
                     &o.Occupation,          &o.Ponderation,          &o.HeuresEffectives, &o.AHE, &o.HSA,
                     &o.NonAssure,           &o.Besoins,              &PageProfesseurPermise};
  return valeur >= 0 && valeur <= optionPageProfesseurPermise ? options[valeur] : nullptr;
}

// The two page options are exclusive.
void TContenuServiceProfesseurImp::OptionChangee(std::int32_t valeur) {
  // Ticking one box unticks the other; unticking leaves the other alone, so both may be off and
  // the list then runs on to its total row.
  if (valeur == 0 && Options.UnePageParDiscipline) Options.UnePageParProfesseur = false;
  if (valeur == 1 && Options.UnePageParProfesseur) Options.UnePageParDiscipline = false;
}

void TContenuServiceProfesseurImp::LireOptions(const TProprietes* sac) {
  Options = LireOptionsServiceProfesseur(sac, Fonctionnalite);
  // A display showing its disciplines only has no teacher to put on a page.
  if (!PageProfesseurPermise) Options.UnePageParProfesseur = false;
}

void TContenuServiceProfesseurImp::PreparerDemande(TDemandeListeRessource&) {
  if (Imprimable == nullptr || Services == nullptr) return;
  // Has to run before DefinirColonnes, which adds its columns from this set and does not follow a
  // later change.
  Imprimable->Colonnes =
      ColonnesServiceProfesseur(Options, Fonctionnalite, Services->AvecBesoinsTRMD(), Services->NomsPonderations());
}

std::vector<TLigneListeRessource> TContenuServiceProfesseurImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr || Services == nullptr) return {};
  TDemandeServiceProfesseur d;
  d.UnePageParDiscipline = Options.UnePageParDiscipline;
  // The permission is applied again here: with disciplines alone the list would come out empty, as
  // their rows are held back until a teacher follows.
  d.UnePageParProfesseur = Options.UnePageParProfesseur && PageProfesseurPermise;
  d.LignesParPage = Imprimable->LignesParPage;
  d.BasePrincipale = BasePrincipale;
  d.AvecBesoinsTRMD = Services->AvecBesoinsTRMD();
  d.Couleurs = Couleurs;
  return LignesServiceProfesseur(Services->Lignes(), Services->Totaux(), d);
}

}  // namespace brevanor
