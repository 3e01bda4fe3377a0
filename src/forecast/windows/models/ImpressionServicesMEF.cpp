// The print lines of the services of MEF over the detail window's rows.
#include "forecast/windows/models/ImpressionServicesMEF.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/NiveauxPrevision.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor {

namespace {

using GM = TGenreLigneServicesMEFImp;

std::string smiCoupe(std::string t, std::size_t n) {
  if (t.size() > n) t.resize(n);
  return t;
}
std::string smiTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

// Builds the lines block by block into R, a block being one MEF or all of them together. As page
// positions are derived from the number of lines modulo L, blank lines are added as lines too.
class TConstructeurMEF {
 public:
  TConstructeurMEF(TNetBase* base, const TOptionsServicesMEFImp& options, std::size_t l, std::uint8_t tri,
                std::string administration)
      : Base(base), Options(options), L(std::max<std::size_t>(l, 1)), Tri(tri),
        Administration(std::move(administration)) {
    // A page per MEF has no meaning in a single common list, so the option is dropped here;
    // LignesServicesMEF and Bloc read this corrected copy, not the caller's options.
    if (!Options.UneListeParMEF) Options.UnMEFParPage = false;
  }

  // titreMEF asks for the MEF's own heading, parMEF for the spacing between successive blocks. The
  // pointers in lignes refer to rows of detail, which must therefore live until the end of the
  // block.
  void Bloc(const std::set<std::uint32_t>& mefs, bool titreMEF, bool parMEF) {
    TLignesDetailMEF detail;
    detail.Construire(Base, mefs, true);
    detail.CalculerCles(Tri);
    std::vector<const TLigneDetailMEF*> lignes;
    for (const TLigneDetailMEF* l : detail.Affichees(true))
      if (Options.AvecServicesDesactives || l->Desactivee == 0) lignes.push_back(l);
    // When the filter leaves nothing but band titles, the block prints nothing, not even its
    // heading. The test comes before the padding, so a skipped MEF leaves no blank space behind.
    if (std::none_of(lignes.begin(), lignes.end(), [](const TLigneDetailMEF* l) { return !l->EstTitre(); })) return;
    // 0 stands for several MEF at once, in which case Entete prints no MEF heading.
    const std::uint32_t mef = mefs.size() == 1 ? *mefs.begin() : 0;
    // With 4 lines or fewer left the block moves to the next page, since a heading with its MEF
    // title already takes 4 lines and would be cut off from its services.
    if (parMEF && R.Lignes.size() > 1 && !Options.UnMEFParPage && L - R.Lignes.size() % L <= 4)
      Bourrer(L - R.Lignes.size() % L);
    Entete(mef, titreMEF, false);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const TLigneDetailMEF& l = *lignes[i];
      // A heading without the MEF title takes two lines, so a remainder of 2 means the page has
      // just opened. On pages of 40, a service due after titles 41 and 42 gets its band again on
      // 43 and prints on 44. If the next row is itself a band title, nothing is repeated.
      if (R.Lignes.size() % L == 2 && !Options.UnMEFParPage && !l.EstTitre()) {
        TLigneServicesMEFImp& b = Ajouter(GM::Bande);
        b.Textes[ColDetailMatiere] = smiCoupe(DerniereBande + "   (" + smiTraduire("WinImpConstSuite") + ")", 55);
      }
      if (l.EstTitre()) {
        TLigneServicesMEFImp& b = Ajouter(GM::Bande);
        b.Textes[ColDetailMatiere] = smiCoupe(l.Titre, 55);
        DerniereBande = l.Titre;
      } else {
        Service(detail, l);
      }
      // The heading is repeated only if rows remain, so a block ending exactly at the page bottom
      // does not open a page with titles alone.
      if (R.Lignes.size() % L == 0 && i + 1 < lignes.size()) Entete(mef, titreMEF, true);
    }
    if (!parMEF) return;
    const std::size_t reste = L - R.Lignes.size() % L;
    // With a page per MEF the page is filled up, the last MEF's included; otherwise one blank line
    // separates the blocks, and the next Bloc decides whether it has to change page.
    if (Options.UnMEFParPage) {
      if (reste != L) Bourrer(reste);
    } else {
      Bourrer(1);
    }
  }

  TLignesServicesMEFImp R;
  TOptionsServicesMEFImp Options;

 private:
  // Adding a line may move the earlier ones, so the returned reference must not be used after the
  // next Ajouter.
  TLigneServicesMEFImp& Ajouter(GM genre) {
    TLigneServicesMEFImp l;
    l.Numero = static_cast<std::uint32_t>(R.Lignes.size() + 1);
    l.Genre = genre;
    R.Lignes.push_back(std::move(l));
    return R.Lignes.back();
  }
  void Bourrer(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Ajouter(GM::Blanc);
  }
  // Adds four lines with the MEF title (title, blank, two title lines) and two without it. Bloc
  // relies on these counts for its page tests, so a change here must be carried over there.
  void Entete(std::uint32_t mef, bool titreMEF, bool suite) {
    if (titreMEF && mef != 0) {
      TLigneServicesMEFImp& t = Ajouter(GM::TitreMEF);
      std::string gauche = TMEF::GetLibelleLong(Base, mef);
      if (suite) gauche += " " + smiTraduire("FicImpStructureMEFServicesSuite");
      t.TitreGauche = smiCoupe(gauche, 100);
      const TypeLigneListeMEF m = LireLigneListeMEF(Base, mef);
      std::string droite = smiTraduire("WinColonCode1MEFCourt") + " : " + m.Code1;
      droite += " - " + smiTraduire("WinColonEffectifMEFCourt") + " : " + std::to_string(m.Effectif);
      droite += " - " + smiTraduire("WinColonNiveauMEFCourt") + " : " + TNiveau::Libelle(Base, TMEF::GetNiveau(Base, mef));
      // A class headcount of 0 prints as a dash, and the second code is left out altogether when
      // empty.
      droite += " - " + smiTraduire("WinColonEffectifMEFParClasseCourt") + " : " +
                (m.EffectifParClasse == 0 ? std::string("-") : std::to_string(m.EffectifParClasse));
      if (!m.Code2.empty()) droite += " - " + smiTraduire("WinColonCode2MEFCourt") + " : " + m.Code2;
      t.TitreDroite = smiCoupe(droite, 100);
      Ajouter(GM::Blanc);
    }
    TLigneServicesMEFImp& a = Ajouter(GM::Titre1);
    a.Textes[ColDetailMatiere] = smiTraduire("FicDetailMefPrvMatiere");
    a.Textes[ColDetailDiscipline] = smiTraduire("FicDetailMefPrvDisciplineMatiere");
    a.Textes[ColDetailEffectif] = smiCoupe(smiTraduire("FicDetailMefPrvEffectif"), 15);
    a.Textes[ColDetailPonderation] = smiCoupe(smiTraduire("FicDetailMefPrvPonderation"), 15);
    a.Textes[ColDetailModalite] = smiCoupe(smiTraduire("FicDetailMefPrvME"), 15);
    a.Textes[ColDetailDureeGEP] = smiCoupe(Administration, 15);
    a.Textes[ColDetailClasseEta] = smiCoupe(smiTraduire("FicDetailMefPrvETABLISSEMENT"), 15);
    TLigneServicesMEFImp& b = Ajouter(GM::Titre2);
    // These are the second-line titles; columns not listed here keep an empty cell on that line.
    constexpr std::pair<std::uint8_t, const char*> propres[] = {
        {ColDetailDureeGEP, "FicDetailMefPrvClas"},   {ColDetailMinMaxGEP, "FicDetailMefPrvMnMx"},
        {ColDetailDedoubleeGEP, "FicDetailMefPrvDdb"}, {ColDetailClasseEta, "FicDetailMefPrvClas"},
        {ColDetailDedoubleeEta, "FicDetailMefPrvDdb"}, {ColDetailReduiteEta, "FicDetailMEFRed"},
        {ColDetailEffectifParGroupe, "FicDetailMEFElRed"}, {ColDetailDureeEleve, "FicDetailMefEleveCourt"}};
    for (const auto& [c, cle] : propres) b.Textes[c] = smiCoupe(smiTraduire(cle), 15);
  }
  void Service(const TLignesDetailMEF& detail, const TLigneDetailMEF& l) {
    TLigneServicesMEFImp& s = Ajouter(GM::Service);
    s.Actif = l.Desactivee == 0;
    s.SousService = l.SousService != 0;
    s.AvecSousServices = l.AvecSousServices != 0;
    // A rank of 0 marks a common row, which is never shown in red.
    s.Commune = l.RangMEF == 0;
    s.EnRouge = !s.Commune && detail.EffectifEnRouge(l);
    for (std::uint8_t c = ColDetailMatiere; c < NombreColonnesDetailMEF; ++c) {
      const bool premieres = c == ColDetailMatiere || c == ColDetailDureeGEP || c == ColDetailDiscipline;
      // A service with sub-services keeps only its subject, discipline and ColDetailDureeGEP
      // cells; the others stay empty.
      if (s.AvecSousServices && !premieres) continue;
      s.Textes[c] = smiCoupe(detail.TexteCellule(l, c), c == ColDetailMatiere || c == ColDetailDiscipline ? 55 : 15);
    }
    // Sub-services do not count in the longest texts, which are measured after the cut and so
    // reach at most 55. LargeursServicesMEF takes them to size its two text columns.
    if (!s.SousService) {
      R.PlusLongueMatiere = std::max(R.PlusLongueMatiere, s.Textes[ColDetailMatiere].size());
      R.PlusLongueDiscipline = std::max(R.PlusLongueDiscipline, s.Textes[ColDetailDiscipline].size());
    }
  }

  TNetBase* Base;
  std::size_t L;
  std::uint8_t Tri;
  std::string Administration;
  std::string DerniereBande;
};

}  // namespace

// With one list per MEF the caller's order is kept. The common list goes through a set, which
// sorts the numbers and merges duplicates, and it gets the MEF heading only when a single MEF
// remains. If none exists the result is empty.
TLignesServicesMEFImp LignesServicesMEF(TNetBase* base, const std::vector<std::uint32_t>& mefs,
                                       const TOptionsServicesMEFImp& options, std::size_t lignesParPage,
                                       std::uint8_t colonneTri, const std::string& nomAdministration) {
  std::vector<std::uint32_t> existants;
  for (const std::uint32_t m : mefs)
    if (TMEF::Existe(base, m)) existants.push_back(m);
  TConstructeurMEF c(base, options, lignesParPage, colonneTri, nomAdministration);
  if (c.Options.UneListeParMEF) {
    for (const std::uint32_t m : existants) c.Bloc({m}, true, true);
  } else if (!existants.empty()) {
    c.Bloc(std::set<std::uint32_t>(existants.begin(), existants.end()), existants.size() == 1, false);
  }
  return std::move(c.R);
}

// This order is the reference for the table: LargeursServicesMEF goes through the same list, so a
// width and its column share the same index.
std::vector<std::uint8_t> ColonnesServicesMEF(const TOptionsServicesMEFImp& o) {
  std::vector<std::uint8_t> c{ColDetailActivation, ColDetailMatiere, ColDetailDiscipline, ColDetailEffectif};
  if (o.AvecPonderation) c.push_back(ColDetailPonderation);
  if (o.AvecModalite) c.push_back(ColDetailModalite);
  if (o.AvecHeuresGEP) c.insert(c.end(), {ColDetailDureeGEP, ColDetailMinMaxGEP, ColDetailDedoubleeGEP});
  c.insert(c.end(), {ColDetailClasseEta, ColDetailDedoubleeEta, ColDetailReduiteEta, ColDetailEffectifParGroupe,
                     ColDetailDureeEleve});
  return c;
}

std::vector<int> LargeursServicesMEF(const TOptionsServicesMEFImp& o, double z, double chiffre, double w,
                                     std::size_t plusLongueMatiere, std::size_t plusLongueDiscipline,
                                     bool noirEtBlanc) {
  const int p = o.AvecPonderation ? 1 : 0, m = o.AvecModalite ? 1 : 0, g = o.AvecHeuresGEP ? 1 : 0;
  // Counts the columns of width duree: five fixed ones, the weighting if printed, and two more
  // with ColDetailDureeGEP and ColDetailDedoubleeGEP. ColDetailMinMaxGEP has its own width and is
  // counted apart.
  const int n = p + 5 + 2 * g;
  int duree = static_cast<int>(std::floor(6 * chiffre)), effectif = static_cast<int>(std::floor(5 * chiffre));
  int minMax = static_cast<int>(std::floor(11 * chiffre)), modalite = static_cast<int>(std::floor(2.5 * w));
  int matiere = static_cast<int>(std::floor(0.58 * static_cast<double>(plusLongueMatiere) * w));
  int discipline = static_cast<int>(std::floor(0.58 * static_cast<double>(plusLongueDiscipline) * w));
  int activation = static_cast<int>(std::floor(noirEtBlanc ? 0.58 * 7 * w : 1.7 * w));
  const double total = n * duree + g * minMax + effectif + m * modalite + activation + matiere + discipline;
  if (z >= total) {
    const double reste = z - total;
    // The surplus goes to the two text columns, one third to the discipline and two thirds to the
    // subject: 90 to spare add 30 and 60.
    discipline += static_cast<int>(reste / 3);
    matiere += static_cast<int>(reste * 2 / 3);
  } else {
    // With all the options and z = 1400, the share is 1400 / 14 = 100, provided six digits are at
    // least that wide. The 8 duration columns take 800, minMax 200 and, in colour, the three small
    // columns 66 each; the 202 left give 67 to the discipline and 135 to the subject.
    const int a = std::min(static_cast<int>(std::floor(z / (m + p + 9 + 3 * g))), static_cast<int>(std::floor(6 * chiffre)));
    duree = a;
    effectif = modalite = static_cast<int>(a / 1.5);
    minMax = 2 * a;
    activation = noirEtBlanc ? a : effectif;
    const double reste = z - n * a - g * 2 * a - effectif - m * modalite - activation;
    discipline = static_cast<int>(reste / 3);
    matiere = static_cast<int>(reste - discipline);
  }
  std::vector<int> largeurs;
  for (const std::uint8_t c : ColonnesServicesMEF(o)) {
    // Columns without a case of their own, the weighting among them, take the duration width; a
    // new column of another width needs its case here and its part in the total above.
    int l = duree;
    switch (c) {
      case ColDetailActivation: l = activation; break;
      case ColDetailMatiere: l = matiere; break;
      case ColDetailDiscipline: l = discipline; break;
      case ColDetailEffectif: l = effectif; break;
      case ColDetailModalite: l = modalite; break;
      case ColDetailMinMaxGEP: l = minMax; break;
      default: break;
    }
    // On a very narrow page the rest shared between the text columns can be negative, hence the
    // floor at 0.
    largeurs.push_back(std::max(0, l));
  }
  return largeurs;
}

}  // namespace brevanor
