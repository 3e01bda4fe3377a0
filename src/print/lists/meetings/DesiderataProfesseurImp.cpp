#include "print/lists/meetings/DesiderataProfesseurImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "platform/Dates.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/FicheRenseignementImp.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableDesiderataProfesseur, TImprimableListeRessources)

namespace {

constexpr std::uint8_t tousCotesDp = BordureHaut | BordureDroite | BordureBas | BordureGauche;
constexpr std::size_t t1 = 0, t2 = 1, t3 = 2, t4 = 3, t5 = 4, t6 = 5, t7 = 6, t8 = 7, t9 = 8, t10 = 9, t11 = 10,
                      t12 = 11, t13 = 12;

// A student's guardians met separately: each gets a row of its own.
bool rencontresSeparees(TNetBase* base, std::uint32_t eleve, TypeResponsablesEleve& fiche) {
  return TResponsablesEleve::PourEleve(base, eleve, &fiche) != 0 && fiche.RencontresSeparees != 0 &&
         TResponsablesEleve::NombreRencontresEleve(base, eleve) == 2;
}

}  // namespace

std::int32_t SorteDroiteDp(std::string_view t) {
  if (t == "T2C") return SorteT2CDp;
  if (t == "T2") return SorteT2Dp;
  if (t == "T2E") return SorteT2EDp;
  if (t == "T2R1") return SorteT2R1Dp;
  return -1;
}

const char* CodeSorteDp(std::int32_t sorte) {
  switch (sorte) {
    case SorteT2CDp: return "T2C";
    case SorteT2Dp: return "T2";
    case SorteT2EDp: return "T2E";
    case SorteT2R1Dp: return "T2R1";
    default: return "";
  }
}

// ---- Rows

TPagesDesiderataProfesseur::TPagesDesiderataProfesseur(TNetBase* base, const TOptionsDesiderata& options,
                                                       std::int32_t lignesParPage)
    : Base(base), Options(options), Pages(lignesParPage, SorteBlancheDp), L(std::max(lignesParPage, 1)) {}

TLigneListeRessource& TPagesDesiderataProfesseur::Ligne(std::int32_t sorte) {
  TLigneListeRessource& l = Pages.Ajouter();
  l.Sorte = sorte;
  l.Textes.assign(13, std::string());
  l.Valeurs = {3, 1, 1, 1};
  l.Ressource = Professeur;
  l.GenreImp = Genre;
  return l;
}

void TPagesDesiderataProfesseur::Completer() {
  if (!Pages.EnHautDePage()) Pages.CompleterPage();
}

void TPagesDesiderataProfesseur::EnTetesColonnes() {
  TLigneListeRessource& c1 = Ligne(SorteC1Dp);
  c1.Textes[t8] = TraduireOuCle("FicImpDesiderataProfesseurRencontre");
  c1.Textes[t5] = TraduireOuCle("FicImpDesiderataParentsElevesResponsables");
  c1.Textes[t11] = TraduireOuCle("FicAffDesideratasRencontrePasDe");
  TLigneListeRessource& c2 = Ligne(SorteC2Dp);
  c2.Textes[t3] = TraduireOuCle("WinConstEleve");
  c2.Textes[t7] = TraduireOuCle("WinConstDuree");
  c2.Textes[t1] = TraduireOuCle("WinConstProfesseur");
  c2.Textes[t2] = TraduireOuCle("WinConstClasse");
  c2.Textes[t5] = TraduireOuCle("WInConstNom");
  c2.Textes[t6] = TraduireOuCle("WinConstMatiere");
  c2.Textes[t8] = TraduireOuCle("FicImpDesiderataParentsElevesFacultative");
  c2.Textes[t9] = TraduireOuCle("FicImpDesiderataParentsElevesSouhaitee");
  c2.Textes[t10] = TraduireOuCle("FicImpDesiderataParentsElevesPrioritaire");
  c2.Textes[t11] = TraduireOuCle("FicAffDesideratasRencontreRencontre");
}

void TPagesDesiderataProfesseur::AjouterListe(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t professeur,
                                              std::size_t nombre) {
  const bool titre = Options.UneListe || nombre == 1;
  // The headings and one wish with the row kept under it must fit a page.
  if (L < (titre ? 2 : 0) + 2 + 2) throw EExceptionImpressionImpossibleEspace("");
  Professeur = titre ? professeur : 0;
  Genre = titre ? static_cast<std::int16_t>(GenreImpProfesseur) : std::int16_t{-1};
  Completer();
  if (titre) {
    Ligne(SorteT3Dp).Textes[t3] = CouperTexteListe(RognerImp(NomProfesseurRencontre(Base, professeur, 9)), 100);
    Ligne(SorteBlancheDp);
  }
  EnTetesColonnes();
  for (const TVoeuRencontreImp& v : voeux) {
    if (Pages.EnHautDePage()) EnTetesColonnes();
    if (Pages.Nombre() % L + 1 >= L) {
      Pages.CompleterPage();
      EnTetesColonnes();
    }
    const TRencontreImp& m = v.Rencontre;
    TLigneListeRessource& l = Ligne(SorteT2Dp);
    l.Valeurs[DpEtat] = m.Etat;
    l.Valeurs[DpVoeuFamille] = m.VoeuEleve;
    l.Textes[t2] = CouperTexteListe(NomClasseRencontre(Base, ClasseEleveRencontre(Base, m.Eleve)), 100);
    l.Textes[t1] = CouperTexteListe(RognerImp(NomProfesseurRencontre(Base, m.Professeur, 7)), 100);
    l.Textes[t3] = CouperTexteListe(NomPrenomEleve(Base, m.Eleve), 100);
    // The wish's first and second guardians in the student's guardian record.
    TypeResponsablesEleve f;
    std::uint32_t g1 = 0, g2 = 0;
    if (TResponsablesEleve::PourEleve(Base, m.Eleve, &f) != 0) {
      const auto dans = [&](std::uint32_t g) {
        return g != 0 && std::find(m.Responsables.begin(), m.Responsables.end(), g) != m.Responsables.end();
      };
      g1 = dans(f.Responsable1) ? f.Responsable1 : 0;
      g2 = dans(f.Responsable2) ? f.Responsable2 : 0;
    }
    if (g1 != 0) {
      std::string t = CiviliteNomResponsable(Base, g1);
      if (g2 != 0) t += ", " + CiviliteNomResponsable(Base, g2);
      l.Textes[t5] = CouperTexteListe(t, 100);
    }
    l.Textes[t6] = CouperTexteListe(LibelleMatiereRencontre(Base, m.Matiere), 100);
    l.Textes[t7] = std::to_string(m.Duree) + " mn";
    if (m.VoeuProfesseur <= 3) l.Textes[t8 + m.VoeuProfesseur] = "X";
  }
  Completer();
}

void TPagesDesiderataProfesseur::EnTetesFiche() {
  TLigneListeRessource& c1 = Ligne(SorteC1Dp);
  c1.Textes[t8] = TraduireOuCle("FicImpDesiderataProfesseurRencontre");
  TLigneListeRessource& c2 = Ligne(SorteC2Dp);
  c2.Textes[t3] = TraduireOuCle("WinConstEleve");
  c2.Textes[t7] = TraduireOuCle("WinConstDuree");
  for (std::uint8_t v = 0; v < 4; ++v) c2.Textes[t8 + v] = LettreNiveauDesiderata(v);
}

void TPagesDesiderataProfesseur::AjouterFiche(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t professeur,
                                              const TContexteFicheProfesseur& x, std::int32_t lignesIntroduction,
                                              double hauteurLigne) {
  Professeur = professeur;
  Genre = GenreImpProfesseur;
  const std::string nom = CouperTexteListe(RognerImp(NomProfesseurRencontre(Base, professeur, 9)), 100);
  const std::int32_t N = std::max(lignesIntroduction, 0);
  const std::int32_t X = Options.PasDeRencontre ? 1 : 0;
  // The header and the legend with the column headers must fit a page.
  const std::int32_t entete = 8 + (Options.BDateDeRetour ? 1 : 0) + (Options.BTexteIntroduction ? 1 + N : 0);
  if (entete > L || 4 + 4 + X + 3 > L) throw EExceptionImpressionImpossibleEspace("");
  Completer();
  const std::int32_t F = Pages.Nombre() + 1;
  // Header.
  TLigneListeRessource& r1 = Ligne(SorteR1Dp);
  r1.Textes[t3] = CouperTexteListe(x.Etablissement, 100);
  r1.Textes[t4] = nom;
  Ligne(SorteR2Dp).Textes[t3] = CouperTexteListe(x.Annee, 100);
  Ligne(SorteBlancheDp);
  Ligne(SorteBlancheDp);
  const TSessionRencontreImp& s = x.Session;
  Ligne(SorteR1bisDp).Textes[t3] = CouperTexteListe(
      TraduireOuCle("FicImpDesiderataProfesseurRencontreParentsProfesseur") + " " +
          (s.Jour > 0 ? periodes::TexteDateCourte(s.Jour) : std::string()) + " " +
          TraduireOuCle("FicImpDesiderataProfesseurDe") + " " + HeuresMinutesRencontre(s.Debut) + " " +
          TraduireOuCle("FicImpDesiderataProfesseurA") + " " + HeuresMinutesRencontre(s.Debut + s.Duree),
      100);
  if (Options.BDateDeRetour)
    Ligne(SorteR2bisDp).Textes[t3] = CouperTexteListe(
        TraduireOuCle("FicImpDesiderataProfesseurARetournerAvantLe") + " " + periodes::TexteDateCourte(x.DateRetour), 100);
  Ligne(SorteBlancheDp);
  Ligne(SorteR2Dp).Textes[t3] = CouperTexteListe(nom + ",", 100);
  if (Options.BTexteIntroduction) {
    Ligne(SorteTIntroDp);
    for (std::int32_t k = 0; k < N; ++k) Ligne(SorteBlancheDp);
  }
  // Legend.
  const std::string duree = std::to_string(s.DureeRencontre) + " mn";
  Ligne(SorteT1Dp).Textes[t3] = TraduireOuCle("FicImpDesiderataProfesseurPrecision");
  TLigneListeRessource& d = Ligne(SorteDDp);
  if (Options.DureeRencontre) {
    d.Textes[t3] = CouperTexteListe(TraduireOuCle("FicImpDesiderataProfesseurDureeParDefaut") + " " + duree + ", ", 100);
    d.Textes[t4] = CouperTexteListe(TraduireOuCle("FicImpDesiderataProfesseurDisposerDeTemps") + ", ", 100);
    d.Textes[t13] = CouperTexteListe(TraduireOuCle("FicImpDesiderataProfesseurPrecisezDuree"), 100);
  } else {
    d.Textes[t3] = CouperTexteListe(TraduireOuCle("FicImpDesiderataProfesseurDureeRencontre") + " " + duree + ".", 100);
  }
  Ligne(SorteBlancheDp);
  Ligne(SorteBlancheDp);
  if (Pages.Nombre() % L + 3 >= L) Completer();
  Ligne(SorteL1Dp).Textes[t3] = TraduireOuCle("FicImpDesiderataProfesseurLegendes");
  Ligne(SorteL2Dp).Textes[t3] = CouperTexteListe(TraduireOuCle("FicImpDesiderataParentsElevesLegendesF") + " " +
                                                     RognerImp(Options.TexteFacultative), 100);
  Ligne(SorteL3Dp).Textes[t3] = CouperTexteListe(
      TraduireOuCle("FicImpDesiderataProfesseurLegendesSouh()") + " " + Options.TexteSouhaitee, 100);
  Ligne(SorteL4Dp).Textes[t3] = CouperTexteListe(
      TraduireOuCle("FicImpDesiderataProfesseurLegendesPrio()") + " " + Options.TextePrioritaire, 100);
  if (X == 1)
    Ligne(SorteL5Dp).Textes[t3] = CouperTexteListe(
        TraduireOuCle("FicImpDesiderataProfesseurLegendesPasDeRencontre()") + " " + Options.TextePasDeRencontre, 100);
  // Body: the column headers, then the items down the left group and the right one.
  Ligne(SorteBlancheDp);
  if (Pages.Restantes() < 3) {
    Completer();
    Ligne(SorteR1Dp).Textes[t4] = nom;
    Ligne(SorteBlancheDp);
  }
  EnTetesFiche();
  std::int32_t H = Pages.Nombre();  // the "C2" row's number
  bool droite = false;
  std::int32_t derniereDroite = H;
  std::uint32_t classePrecedente = 0;
  bool premiere = true;
  if (voeux.empty()) Ligne(SorteT0Dp).Textes[t3] = TraduireOuCle("FicImpDesiderataProfesseurAucuneRencontre");
  for (const TVoeuRencontreImp& v : voeux) {
    const TRencontreImp& m = v.Rencontre;
    const std::uint32_t classe = ClasseEleveRencontre(Base, m.Eleve);
    const bool nouvelleClasse = premiere || classe != classePrecedente;
    TypeResponsablesEleve f;
    const bool sep = rencontresSeparees(Base, m.Eleve, f);
    const std::int32_t k = 1 + (nouvelleClasse ? 1 : 0) + (sep ? 2 : 0);
    // An item that fits in neither group of a page goes to the next page; one that does not
    // fit an empty page's left group is refused.
    for (int essai = 0;; ++essai) {
      const std::int32_t c = droite ? derniereDroite : Pages.Nombre();
      const std::int32_t u = c % L;
      if (u + k <= L && u != 0) break;
      if (essai >= 3) throw EExceptionImpressionImpossibleEspace("");
      if (!droite) {
        Completer();
        droite = true;
        for (std::int32_t n : {H - 1, H}) {
          TLigneListeRessource& e = Pages.Lignes[static_cast<std::size_t>(n - 1)];
          e.Textes[t12] = e.Textes[t13] = "X";
        }
        derniereDroite = H;
      } else {
        droite = false;
        Ligne(SorteR1Dp).Textes[t4] = nom;
        Ligne(SorteBlancheDp);
        EnTetesFiche();
        H = Pages.Nombre();
      }
    }
    const auto entree = [&](std::int32_t sorte, const std::string& texte) {
      if (!droite) {
        TLigneListeRessource& l = Ligne(sorte);
        l.Textes[t3] = CouperTexteListe(texte, 100);
        l.Valeurs[DpEtat] = m.Etat;
        l.Valeurs[DpVoeuFamille] = m.VoeuEleve;
        return;
      }
      TLigneListeRessource& l = Pages.Lignes[static_cast<std::size_t>(derniereDroite)];
      ++derniereDroite;
      l.Textes[t12] = CouperTexteListe(texte, 100);
      l.Textes[t13] = CodeSorteDp(sorte);
    };
    if (nouvelleClasse) entree(SorteT2CDp, NomClasseRencontre(Base, classe));
    if (sep) {
      entree(SorteT2EDp, NomPrenomEleve(Base, m.Eleve));
      entree(SorteT2R1Dp, CiviliteNomResponsable(Base, f.Responsable1));
      entree(SorteT2R1Dp, CiviliteNomResponsable(Base, f.Responsable2));
    } else {
      entree(SorteT2Dp, NomPrenomEleve(Base, m.Eleve));
    }
    classePrecedente = classe;
    premiere = false;
  }
  if (Options.SaisieIndisponibilites) {
    const std::int32_t M = Pages.Nombre() % L;
    // The grid stays on the page when the rows left hold 60 mm.
    if (M > 0 && L - M > 2 && (L - M + 2) * hauteurLigne >= 600) {
      Pages.AjouterBlanches(2);
    } else {
      Completer();
      Ligne(SorteR1Dp).Textes[t4] = nom;
      Ligne(SorteBlancheDp);
    }
    Ligne(SorteC1GDp).Textes[t4] = TraduireOuCle("FicImpDesiderataProfesseurHachurezLesZones");
  }
  Completer();
  const std::int32_t R = Pages.Nombre();
  const std::int32_t P = (R - F + 1) / L + ((R - F + 1) % L != 0 ? 1 : 0);
  for (std::int32_t g = 1; g <= P; ++g) {
    TLigneListeRessource& l = Pages.Lignes[static_cast<std::size_t>(F - 1 + (g - 1) * L)];
    if (l.Valeurs.size() == DpNombreValeurs) {
      l.Valeurs[DpPage] = static_cast<std::uint32_t>(g);
      l.Valeurs[DpNombrePages] = static_cast<std::uint32_t>(P);
    }
  }
}

// ---- Cells

namespace {

enum : std::int32_t { cpProfesseur, cpClasse, cpEleve, cpResponsables, cpVoeuFamille, cpMatiere, cpDuree, cpF, cpS, cpP,
                      cpX };

}  // namespace

void TImprimableDesiderataProfesseur::DefinirColonnes() {
  ColonnesListe.clear();
  const double u = LargeurImprimable() * 10;
  if (!Options.ModeListe) {
    const std::int32_t X = Options.PasDeRencontre ? 1 : 0, D = Options.DureeRencontre ? 1 : 0;
    std::vector<std::int32_t> poids;
    for (int g = 0; g < 2; ++g) {
      poids.push_back(240);
      if (D == 1) poids.push_back(60);
      for (int k = 0; k < 3 + X; ++k) poids.push_back(50);
      if (g == 0) poids.push_back(30);
    }
    const double total = 810 + 120 * D + 100 * X;
    for (std::size_t i = 0; i < poids.size(); ++i) {
      const auto k = static_cast<std::int32_t>(i) + 1;
      AjouterColonneDessin(
          [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
            if (!titre && donnee && LigneCourante() != nullptr) DessinerFiche(k, ligne, r, c);
          },
          static_cast<std::int32_t>(poids[i] * u / total));
    }
    return;
  }
  if (ColonneProfesseur) ColonnesListe.push_back(cpProfesseur);
  for (std::int32_t k = cpClasse; k <= cpX; ++k) ColonnesListe.push_back(k);
  static constexpr std::int32_t poids[] = {200, 100, 200, 200, 50, 150, 100, 50, 50, 50, 50};
  const double total = 1000 + (ColonneProfesseur ? 200 : 0);
  for (std::size_t i = 0; i < ColonnesListe.size(); ++i) {
    const auto k = static_cast<std::int32_t>(i) + 1;
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerListe(k, ligne, r, c);
        },
        static_cast<std::int32_t>(poids[ColonnesListe[i]] * u / total));
  }
}

void TImprimableDesiderataProfesseur::DessinerListe(std::int32_t k, std::int32_t ligne, const TRect& cellule,
                                                    TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheDp || l.Textes.size() != 13 || l.Valeurs.size() != DpNombreValeurs) return;
  const TPoliceImp police = c.Police;
  struct TFin {
    TCanevasImp& C;
    TPoliceImp P;
    ~TFin() {
      C.Police = P;
      C.Pinceau.Couleur = clWhite;
    }
  } fin{c, police};
  const std::int32_t kind = ColonnesListe[static_cast<std::size_t>(k - 1)];
  const auto n = static_cast<std::int32_t>(ColonnesListe.size());
  TRect r = cellule;
  // The text of each column's cells.
  static constexpr std::size_t textes[] = {t1, t2, t3, t5, 0, t6, t7, t8, t9, t10, t11};
  const std::string& texte = l.Textes[textes[kind]];
  const auto enTete = [&](const std::string& t, TColor fond, std::uint8_t cotes) {
    DessinerCellule(c, r, true, clBlack, StyleGras, fond, cotes, DT_CENTER | DT_VCENTER, t);
  };
  switch (l.Sorte) {
    case SorteT3Dp:
      if (k != 1) return;
      EtendueColonnes(r, 1, n);
      EtendueLignes(r, ligne, ligne + 1);
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      c.Police.SetTaille(police.Taille() + 1);
      DessinerTexte(c, r, ".", true, DT_VCENTER, l.Textes[t3]);
      return;
    case SorteC1Dp:
      switch (kind) {
        case cpResponsables: EtendueColonnes(r, k, k + 1); enTete(texte, clSilver, tousCotesDp); return;
        case cpF: EtendueColonnes(r, k, k + 2); enTete(texte, clSilver, tousCotesDp); return;
        case cpX: enTete(texte, clSilver, BordureHaut | BordureGauche | BordureDroite); return;
        default: return;
      }
    case SorteC2Dp:
      switch (kind) {
        case cpResponsables: enTete(texte, clSilver, tousCotesDp); return;
        case cpVoeuFamille: enTete(TraduireOuCle("FicAffDesideratasRencontreDesiderata"), clSilver, tousCotesDp); return;
        case cpX: enTete(texte, clSilver, BordureGauche | BordureDroite | BordureBas); return;
        case cpF: case cpS: case cpP: {
          AppliquerPolice(c, clBlack, StyleGras);
          const auto libelles = LibellesNiveauxDesiderata(c, r.Largeur(), *this);
          const auto v = static_cast<std::uint8_t>(kind - cpF);
          enTete(libelles[v], CouleurVoeuRencontre(v, EstNoirEtBlanc()), tousCotesDp);
          return;
        }
        default:
          EtendueLignes(r, ligne - 1, ligne);
          enTete(texte, clSilver, tousCotesDp);
          return;
      }
    case SorteT2Dp: {
      const auto image = [&](const char* nom) {
        DessinerFond(c, r, true, clWhite);
        TRect carre = r;
        CentrerCarre(carre, 0.75);
        if (nom != nullptr && Image)
          if (const IImageImp* i = Image(nom)) DessinerImage(c, carre, clWhite, EstNoirEtBlanc(), i);
        DessinerBordures(c, r, clBlack, tousCotesDp);
      };
      switch (kind) {
        case cpVoeuFamille: {
          const auto v = static_cast<std::uint8_t>(l.Valeurs[DpVoeuFamille]);
          image(v == VoeuPasDeRencontre ? "CocheCroixRouge" : ImageVoeuRencontre(v));
          return;
        }
        case cpF: case cpS: case cpP: image(texte.empty() ? nullptr : "CocheVerte"); return;
        case cpX: image(texte.empty() ? nullptr : "CocheCroixRouge"); return;
        default: {
          // Student, guardians and subject shortened; teacher, class and duration clipped.
          const bool raccourcir = kind == cpEleve || kind == cpResponsables || kind == cpMatiere;
          DessinerCellule(c, r, raccourcir, CouleurEtatRencontre(l.Valeurs[DpEtat]), 0, clWhite, tousCotesDp,
                          DT_VCENTER | (kind == cpDuree ? DT_RIGHT : 0), texte);
          return;
        }
      }
    }
    default: return;
  }
}

void TImprimableDesiderataProfesseur::DessinerFiche(std::int32_t k, std::int32_t ligne, const TRect& r, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Textes.size() != 13 || l.Valeurs.size() != DpNombreValeurs) return;
  const TPoliceImp police = c.Police;
  struct TFin {
    TCanevasImp& C;
    TPoliceImp P;
    ~TFin() {
      C.Police = P;
      C.Pinceau.Couleur = clWhite;
    }
  } fin{c, police};
  AppliquerPolice(c, clBlack, 0);
  const std::int32_t X = Options.PasDeRencontre ? 1 : 0, D = Options.DureeRencontre ? 1 : 0;
  const std::int32_t espace = D + X + 5;
  if (k == espace) return;
  const bool groupeSorte = l.Sorte == SorteC1Dp || l.Sorte == SorteC2Dp || l.Sorte == SorteT0Dp ||
                           l.Sorte == SorteT2CDp || l.Sorte == SorteT2Dp || l.Sorte == SorteT2EDp ||
                           l.Sorte == SorteT2R1Dp;
  if (k < espace) {
    if (l.Sorte == SorteBlancheDp) return;
    if (!groupeSorte) {
      if (k == 1) DessinerPleineLargeur(l, ligne, r, c);
      return;
    }
    DessinerGroupe(0, k, l.Sorte, l.Textes[t3], l, ligne, r, c);
    return;
  }
  if (l.Textes[t12].empty()) return;
  const std::int32_t sorte = l.Textes[t13] == "X" ? l.Sorte : SorteDroiteDp(l.Textes[t13]);
  if (sorte < 0) return;
  DessinerGroupe(1, k, sorte, l.Sorte == SorteC1Dp || l.Sorte == SorteC2Dp ? l.Textes[t3] : l.Textes[t12], l, ligne, r, c);
}

void TImprimableDesiderataProfesseur::DessinerPleineLargeur(const TLigneListeRessource& l, std::int32_t ligne, TRect r,
                                                            TCanevasImp& c) {
  const std::int32_t h = r.Hauteur(), S = c.Police.Taille();
  const auto n = static_cast<std::int32_t>(9 + 2 * (Options.PasDeRencontre ? 1 : 0) + 2 * (Options.DureeRencontre ? 1 : 0));
  EtendueColonnes(r, 1, n);
  const std::int32_t reste = LignesParPage - (l.Numero - 1) % std::max(LignesParPage, 1);
  const auto sur = [&](std::int32_t rangs) { EtendueLignes(r, ligne, ligne + std::min(rangs, reste) - 1); };
  switch (l.Sorte) {
    case SorteR1Dp:
      if (l.Valeurs[DpNombrePages] > 1) {
        c.Police.SetTaille(S - 2);
        DessinerTexte(c, {r.Left, r.Top - h, r.Right, r.Top}, "", false, DT_RIGHT | DT_VCENTER,
                      l.Textes[t4] + " - " + std::to_string(l.Valeurs[DpPage]) + "/" +
                          std::to_string(l.Valeurs[DpNombrePages]));
        c.Police.SetTaille(S);
      }
      sur(2);
      DessinerFond(c, r, false, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, "", false, 0, l.Textes[t3]);
      return;
    case SorteR1bisDp:
      sur(2);
      c.Police.SetTaille(S + 2);
      DessinerFond(c, r, false, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, "", false, 0, l.Textes[t3]);
      return;
    case SorteR2Dp: case SorteR2bisDp:
      if (l.Sorte == SorteR2bisDp) r.Top += h / 5;
      DessinerFond(c, r, false, clWhite);
      DessinerTexte(c, r, "", false, DT_VCENTER, l.Textes[t3]);
      DessinerTexte(c, r, "", false, DT_VCENTER | DT_RIGHT, l.Textes[t4]);
      return;
    case SorteT1Dp:
      DessinerFond(c, r, false, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, "", false, 0, l.Textes[t3]);
      return;
    case SorteTIntroDp:
      sur(5);
      DessinerFond(c, r, false, clWhite);
      TDessinImp::DessinerTexteMultiLigne(c, r, "", " ", 0, AlignHaut, AlignGauche, Options.TexteIntroduction.substr(0, 255));
      return;
    case SorteDDp:
      sur(3);
      r.Top += h / 5;
      DessinerFond(c, r, false, clWhite);
      TDessinImp::DessinerTexteMultiLigne(c, r, "", " ", 0, AlignHaut, AlignGauche,
                                          l.Textes[t3] + l.Textes[t4] + l.Textes[t13]);
      return;
    case SorteL1Dp:
      c.Police.SetTaille(S - 1);
      DessinerFond(c, r, false, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, "", false, DT_VCENTER, l.Textes[t3]);
      return;
    case SorteL2Dp: case SorteL3Dp: case SorteL4Dp: case SorteL5Dp: {
      c.Police.SetTaille(S - 1);
      DessinerFond(c, r, false, clWhite);
      const auto v = static_cast<std::uint8_t>(l.Sorte - SorteL2Dp);
      DessinerCellule(c, {r.Left, r.Top, r.Left + h, r.Top + h - 2}, false, clBlack, 0,
                      CouleurVoeuRencontre(v, EstNoirEtBlanc()), tousCotesDp, DT_CENTER | DT_VCENTER,
                      LettreNiveauDesiderata(v));
      AppliquerPolice(c, clBlack, 0);
      DessinerTexte(c, {r.Left + h, r.Top, r.Right, r.Bottom}, "", false, DT_VCENTER, l.Textes[t3]);
      return;
    }
    case SorteC1GDp: {
      sur(reste);
      DessinerFond(c, r, false, clWhite);
      c.Police.SetTaille(S + 1);
      AppliquerPolice(c, clBlack, StyleGras);
      TDessinImp::DessinerTexteMultiLigne(c, {r.Left, r.Top, r.Right, r.Top + 2 * h}, "", " ", 0, AlignHaut, AlignGauche,
                                          l.Textes[t4]);
      DessinerGrilleMinutesRencontre(c, {r.Left, r.Top + 2 * h, r.Right, r.Bottom}, Session);
      return;
    }
    default: return;
  }
}

void TImprimableDesiderataProfesseur::DessinerGroupe(std::int32_t groupe, std::int32_t k, std::int32_t sorte,
                                                     const std::string& texte, const TLigneListeRessource& l,
                                                     std::int32_t ligne, TRect r, TCanevasImp& c) {
  const std::int32_t X = Options.PasDeRencontre ? 1 : 0, D = Options.DureeRencontre ? 1 : 0;
  const std::int32_t premiere = groupe == 0 ? 1 : D + X + 6;
  const std::int32_t derniere = premiere + D + X + 3;
  // The column's role: 0 student, 1 duration, 2 to 5 the levels.
  const std::int32_t p = k - premiere;
  const std::int32_t role = p == 0 ? 0 : D == 1 && p == 1 ? 1 : 2 + p - 1 - D;
  const std::int32_t h = r.Hauteur();
  const auto cadre = [&](TColor fond, std::uint8_t style, std::uint32_t format, const std::string& t) {
    DessinerCellule(c, r, true, clBlack, style, fond, tousCotesDp, format, t);
  };
  switch (sorte) {
    case SorteC1Dp:
      if (role == 2) {
        EtendueColonnes(r, k, groupe == 0 ? derniere : k + 2);
        cadre(clSilver, StyleGras, DT_CENTER, l.Textes[t8]);
      }
      return;
    case SorteC2Dp: {
      if (role <= 1) {
        EtendueLignes(r, ligne - 1, ligne);
        cadre(clSilver, StyleGras, DT_CENTER | DT_VCENTER, role == 0 ? texte : l.Textes[t7]);
        return;
      }
      const auto v = static_cast<std::uint8_t>(role - 2);
      if (v == 3 && groupe == 1) {
        EtendueLignes(r, ligne - 1, ligne);
        cadre(clSilver, StyleGras, DT_CENTER | DT_VCENTER, l.Textes[t11]);
        return;
      }
      cadre(CouleurVoeuRencontre(v, EstNoirEtBlanc()), StyleGras, DT_CENTER | (v == 3 ? DT_VCENTER : 0),
            l.Textes[t8 + v]);
      return;
    }
    case SorteT2Dp: case SorteT2R1Dp:
      if (role != 0) {
        cadre(clWhite, 0, 0, "");
        return;
      }
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, sorte == SorteT2R1Dp ? StyleItalique : 0);
      DessinerTexte(c, {r.Left + (sorte == SorteT2R1Dp ? h : h / 2), r.Top, r.Right, r.Bottom}, ".", true, 0, texte);
      DessinerBordures(c, r, clBlack, tousCotesDp);
      return;
    case SorteT2CDp: case SorteT2EDp: case SorteT0Dp: {
      if (role != 0) return;
      EtendueColonnes(r, premiere, derniere);
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, sorte == SorteT2CDp ? StyleGras : sorte == SorteT0Dp ? StyleItalique : 0);
      DessinerTexte(c, {r.Left + (sorte == SorteT2EDp ? h / 2 : 0), r.Top, r.Right, r.Bottom}, ".", true, 0, texte);
      DessinerBordures(c, r, clBlack, tousCotesDp);
      return;
    }
    default: return;
  }
}

// ---- The dialog

namespace {

using TGMp = IContenuListeRessource::TGroupeMembre;
using TOMp = IContenuListeRessource::TOptionMembre;
using TGCMp = IContenuListeRessource::TGenreControleMembre;

constexpr TGMp groupesProfesseur[] = {
    {"RadioGroupChoixImpression", "WinImpressionChoisissezVotreImpression", 8, 4, 255},
    {"GroupBoxOption", "WinImpressionDisposition", 273, 4, 255, true, OptionModeDes},
    {"GroupBoxCorpsFiche", "FicImpGrilleRencontreParentsElevesCorpsFiche", 8, 68, 255},
    {"GroupBoxEnteteFiche", "FicImpGrilleRencontreParentsElevesEnteteFiche", 273, 68, 255, true},
    {"GroupBoxTexteIntroduction", "FicImpDesiderataParentsElevesTexteIntoduction", 8, 154, 520, false, OptionFicheDes,
     true},
    {"GroupBoxLegende", "FicImpDesiderataParentsElevesLegende", 8, 200, 520, false, OptionFicheDes, true}};
constexpr TOMp optionsProfesseur[] = {
    {TGCMp::Radios, "RadioButtonDesiderata", "FicImpDesiderataParentsElevesListeDesDesiderata", 0, 12, 18, 230,
     OptionModeDes, -1, "RadioButtonFicheRenseignement", "FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir",
     false, 18, 0, true},
    {TGCMp::Case, "CheckBoxUneListeParProf", "FicImpDesiderataProfesseurUneListeParProfesseur", 1, 12, 18, 230,
     OptionUneListeDes, OptionModeDes},
    {TGCMp::Case, "CheckBoxSaisieIndisponibilites", "FicImpDesiderataProfesseurAutorisationSaisie", 2, 12, 18, 235,
     OptionSaisieDes, OptionFicheDes},
    {TGCMp::Case, "CheckBoxPasDeRencontre", "FicImpDesiderataParentsElevesPasDeRencontre", 2, 12, 38, 235,
     OptionPasDeRencontreDes, OptionFicheDes},
    {TGCMp::Case, "CheckBoxAvecDureeRencontre", "FicImpDesiderataProfesseurAvecDureeRencontre", 2, 12, 58, 235,
     OptionDureeDes, OptionFicheDes},
    {TGCMp::Case, "CheckBoxDateDeRetour", "FicImpDesiderataParentsElevesInformerDateDeRetour", 3, 12, 18, 235,
     OptionDateDes, OptionFicheDes},
    {TGCMp::Date, "DateRetourPicker", nullptr, 3, 28, 38, 110, OptionValeurDateDes, OptionActifDateDes, nullptr, nullptr,
     false, 20},
    {TGCMp::Case, "CheckBoxTexteIntroduction", "FicImpGrilleRencontreParentsElevesTexteIntroduction", 4, 12, 18, 200,
     OptionIntroDes, OptionFicheDes},
    {TGCMp::Texte, "MemoTexteIntroduction", nullptr, 4, 218, 16, 292, OptionTexteIntroDes, OptionActifIntroDes, nullptr,
     nullptr, false, 20, 255},
    {TGCMp::Libelle, "LabelFacultative", "FicImpDesiderataProfesseurLegendesFac", 5, 12, 20, 92},
    {TGCMp::Texte, "MemoFacultative", nullptr, 5, 106, 18, 150, OptionTexteFacultativeDes, OptionFicheDes, nullptr,
     nullptr, false, 20, 255},
    {TGCMp::Libelle, "LabelSouhaitee", "FicImpDesiderataProfesseurLegendesSouh", 5, 262, 20, 92},
    {TGCMp::Texte, "MemoSouhaitee", nullptr, 5, 356, 18, 150, OptionTexteSouhaiteeDes, OptionFicheDes, nullptr, nullptr,
     false, 20, 255},
    {TGCMp::Libelle, "LabelPrioritaire", "FicImpDesiderataProfesseurLegendesPrio", 5, 12, 44, 92},
    {TGCMp::Texte, "MemoPrioritaire", nullptr, 5, 106, 42, 150, OptionTextePrioritaireDes, OptionFicheDes, nullptr,
     nullptr, false, 20, 255},
    {TGCMp::Libelle, "LabelPasDeRencontre", "FicImpDesiderataProfesseurLegendesPasDeRencontre", 5, 262, 44, 92},
    {TGCMp::Texte, "MemoPasDeRencontre", nullptr, 5, 356, 42, 150, OptionTextePasDeRencontreDes, OptionFicheDes, nullptr,
     nullptr, false, 20, 255}};

}  // namespace

const TDeclarationListeRessource DeclarationDesiderataProfesseur{
    "TFicheImpDesiderataProfesseur",
    0,
    0,
    "FicImpDesiderataParentsElevesListeDesDesiderata",
    "FicImpDesiderataProfesseurImpressionDesiderataResponsables",
    553,
    532,
    false,
    false,
    nullptr,
    nullptr,
};

TContenuDesiderataProfesseurImp::TContenuDesiderataProfesseurImp(TNetBase* base, IRencontresImp* rencontres,
                                                                 IFenetresRencontresImp* fenetres)
    : TContenuMembreListe(base, groupesProfesseur, optionsProfesseur), Rencontres(rencontres), Fenetres(fenetres) {
  if (base != nullptr) {
    TDonneesFicheRenseignementBase annee(base);
    Aujourdhui = annee.Aujourdhui();
    DebutAnnee = annee.PremierJourAnnee;
    FinAnnee = annee.DernierJourAnnee;
  }
  Options = LireOptionsDesiderata(nullptr, true, Aujourdhui, FinAnnee);
  Actifs.Recalculer(Options);
}

std::array<std::uint32_t, 3> TContenuDesiderataProfesseurImp::Comptes() {
  if (Rencontres == nullptr) return {0, 0, 0};
  const auto c = TListeRessourcesRencontreImp::CompterRessources(*Rencontres, GenreRencontreProfesseurs);
  // The choice of all is not offered.
  return {static_cast<std::uint32_t>(std::max(c[0][0], 0)), static_cast<std::uint32_t>(std::max(c[1][0], 0)), 0};
}

std::string TContenuDesiderataProfesseurImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  const bool rien = Rencontres == nullptr || Fenetres == nullptr || Comptes()[1] == 0;
  return rien ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

IContenuListeRessource::TDateMembre TContenuDesiderataProfesseurImp::DateMembre(std::int32_t valeur) {
  if (valeur != OptionValeurDateDes) return {};
  return {Options.DateRetour, 0, 0};
}

void TContenuDesiderataProfesseurImp::ChoisirDateMembre(std::int32_t valeur, double date) {
  if (valeur == OptionValeurDateDes && date > 0) Options.DateRetour = date;
}

void TContenuDesiderataProfesseurImp::LireOptions(const TProprietes* sac) {
  Options = LireOptionsDesiderata(sac, true, Aujourdhui, FinAnnee);
  Actifs.Recalculer(Options);
}

void TContenuDesiderataProfesseurImp::EcrireOptions(TProprietes& sac) { EcrireOptionsDesiderata(sac, Options, true); }

void TContenuDesiderataProfesseurImp::PreparerDemande(TDemandeListeRessource&) {
  if (Rapport == nullptr || Imprimable == nullptr || Options.ModeListe) return;
  Gardes = TGardeRapportDesiderata::Garder(*Rapport, *Imprimable);
  TOptionsRapport& o = Rapport->Options();
  o.EnteteDate = o.EnteteNumPage = o.EnteteNomBase = o.EnteteNomEtablissement = false;
  Rapport->GetOptionsListe().AvecTitre = false;
}

void TContenuDesiderataProfesseurImp::ApresImpression() {
  if (Rapport != nullptr && Gardes) Gardes->Rendre(*Rapport);
  Gardes.reset();
}

std::vector<TLigneListeRessource> TContenuDesiderataProfesseurImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rencontres == nullptr || Fenetres == nullptr) return {};
  TTableRessourcesImp table(16);
  TListeRessourcesRencontreImp::AjouterRessources(*Rencontres, std::min(choix, 1), GenreRencontreProfesseurs, table);
  std::vector<std::uint32_t> professeurs;
  for (std::int32_t i = 0; i < table.Nombre(); ++i) professeurs.push_back(table.GetNumero(i));
  // A run writing one document per teacher puts each list on its own pages; the saved option
  // keeps its value.
  const bool uneListe = Options.UneListe || (Options.ModeListe && Imprimable->EstUnDocumentParRessource());
  return Lignes(professeurs, Imprimable->LignesParPage, uneListe);
}

std::vector<TLigneListeRessource> TContenuDesiderataProfesseurImp::Lignes(const std::vector<std::uint32_t>& professeurs,
                                                                          std::int32_t lignesParPage, bool uneListe) {
  if (professeurs.empty() || Rencontres == nullptr || Fenetres == nullptr) return {};
  TOptionsDesiderata o = Options;
  o.UneListe = uneListe;
  TPagesDesiderataProfesseur pages(Base, o, lignesParPage);
  const std::uint32_t session = Rencontres->SessionCourante();
  TContexteFicheProfesseur x;
  x.Session = Rencontres->Session(session).value_or(TSessionRencontreImp{});
  x.DateRetour = o.DateRetour;
  x.Etablissement = Rapport != nullptr ? Rapport->Options().TexteEtablissement : std::string();
  x.Annee = TraduireOuCle("FicImpDesiderataProfesseurAnnee");
  if (DebutAnnee > 0)
    x.Annee += " " + std::to_string(platform::DecoderDate(DebutAnnee).Annee) + "/" +
               std::to_string(platform::DecoderDate(FinAnnee > 0 ? FinAnnee : DebutAnnee).Annee);
  TMesuresDesiderata m;
  if (Imprimable != nullptr) m = MesuresDesiderata(Rapport, *Imprimable, lignesParPage, o.TexteIntroduction);
  ColonneProfesseur = o.ModeListe && !o.UneListe && professeurs.size() >= 2;
  std::vector<TRencontreImp> communes;
  for (std::uint32_t p : professeurs) {
    if (o.ModeListe && !o.UneListe) {
      for (TRencontreImp& r : Rencontres->RencontresProfesseur(session, p)) communes.push_back(std::move(r));
      continue;
    }
    const auto voeux = Fenetres->TableVoeux(Rencontres->RencontresProfesseur(session, p), "ColClasse");
    if (o.ModeListe) pages.AjouterListe(voeux, p, professeurs.size());
    else pages.AjouterFiche(voeux, p, x, m.LignesIntroduction, m.HauteurLigne);
  }
  if (o.ModeListe && !o.UneListe)
    pages.AjouterListe(Fenetres->TableVoeux(communes, Fenetres->ColonneTri(GenreRencontreProfesseurs)), professeurs.back(),
                       professeurs.size());
  if (Imprimable != nullptr) {
    Imprimable->Options = o;
    Imprimable->Session = x.Session;
    Imprimable->ColonneProfesseur = ColonneProfesseur;
  }
  return pages.Lignes();
}

}  // namespace brevanor
