// Course blocks of the printed timetables over a school built through the orders: the axis
// labels of the school's grid, the block colours, the corner labels drawn on a recorded page
// and the block texts by grid kind, complex courses and content order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/reference/LibellesRessources.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/OutilsBlocsEssai.h"

namespace brevanor {
namespace {

using essai::CoordsEssai;
using essai::CoursEssai;
using essai::Textes;
using CoursDansGrilleEcole = essai::TEcoleBlocsEssai;

// ---- Axis labels

TEST_F(CoursDansGrilleEcole, HorairesDesPlacesEtNomsDesJours) {
  // Places of half an hour from 8:00, the printed times on the hour.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, 8.0 / 24, false)));
  TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  // An empty set of weeks makes an axis that covers a single day. The variant below, built with
  // weeks 1 to 2, has slices of one day each.
  CoordsEssai coords(base, {}, infos->PasParJour);
  const std::string fin1 = LibelleHeurePlace(*infos, LibelleFinPosition, 1);
  // Half-hour places from 8:00 put place 0 at 8:00, place 1 at 8:30 and place 2 at 9:00, so both
  // labels stand for 9:00. The next checks rely on this equality to show that a time shared by two
  // places is written on one side only.
  ASSERT_EQ(fin1, LibelleHeurePlace(*infos, LibelleDebutPosition, 2));
  ASSERT_FALSE(fin1.empty());
  // The end of place 1 is the start of place 2: not printed, unless forced.
  EXPECT_EQ(coords.LibelleHoraire(LibelleFinPosition, 1, false), "");
  // The axis writes the hour without its leading zero: a label that begins with 09 is expected to
  // begin with 9. The stored label keeps the zero, so the expected text has to be cut here.
  EXPECT_EQ(coords.LibelleHoraire(LibelleFinPosition, 1, true), fin1.substr(fin1.front() == '0' ? 1 : 0));
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 2, false), fin1.substr(fin1.front() == '0' ? 1 : 0));
  // Not a printed time: none unless forced; the day's last end is printed.
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 1, false), "");
  // Place 1 starts at 8:30, which is not on the hour, so only the forced call gives a text.
  EXPECT_FALSE(coords.LibelleHoraire(LibelleDebutPosition, 1, true).empty());
  // Places count from 0, so the last one of the day is PasParJour - 1. No later place starts at
  // its end, so that time would appear nowhere if the end label did not write it.
  const std::uint32_t derniere = infos->PasParJour - 1;
  EXPECT_FALSE(coords.LibelleHoraire(LibelleFinPosition, derniere, false).empty());
  // A week of places gives the place in the day.
  CoordsEssai semaine(base, TypeDomaineHebdomadaire::Intervalle(1, 2), infos->PasParJour);
  // The slice length tells the two axes apart: it is one day of places when the grid has weeks,
  // and 0 when it has none.
  EXPECT_EQ(semaine.PasParTranche, infos->PasParJour);
  EXPECT_EQ(coords.PasParTranche, 0u);
  // With slices, a place number runs on across the days. PasParJour + 2 is place 2 of the second
  // day and must read like place 2 of a single day.
  EXPECT_EQ(semaine.LibelleHoraire(LibelleDebutPosition, infos->PasParJour + 2, false),
            coords.LibelleHoraire(LibelleDebutPosition, 2, false));
  // Days: the open days of the school week, long and short.
  EXPECT_EQ(coords.LibelleJour(0, true), TJoursOuvres::NomJourSelonPremierJour(2, 0, true));
  EXPECT_EQ(coords.LibelleJour(1, false), TJoursOuvres::NomJourSelonPremierJour(2, 1, false));
  EXPECT_NE(coords.LibelleJour(0, true), coords.LibelleJour(0, false));
  // Day indexes start at 0, so 7 lies beyond a seven-day week. An index out of range gives an
  // empty text, as does sequence 1000 below.
  EXPECT_EQ(coords.LibelleJour(7, true), "");
  EXPECT_EQ(coords.LibelleSequence(0), LibelleSequence(*infos, 0));
  EXPECT_EQ(coords.LibelleSequence(1000), "");
}


// ---- Colours

TEST_F(CoursDansGrilleEcole, CouleursSelonLeModeEtSansTexteBlancSurBlanc) {
  const std::uint32_t prof = ecole.Professeurs[0];
  // Three courses of the same teacher that differ only in subject: a red one, a white one, and the
  // base's empty subject number, which stands for no subject.
  const std::uint32_t coursRouge = Cours(rouge, {prof}), coursBlanc = Cours(blanche, {prof}),
                      sansMatiere = Cours(TMatiere::NumeroVide(base), {prof});
  // Each row gives a colour mode and a course, then the background and text expected. Colours hold
  // red in the low byte, so 0x0000FF is the red subject. On a coloured background the text is
  // whatever CouleurTexteContrastee picks for it, not a fixed colour.
  struct TCas {
    std::uint8_t Mode;
    std::uint32_t Cours;
    TColor Fond, Texte;
  } cas[] = {
      {impCouleurSans, coursRouge, 0xFFFFFF, 0},
      {impCouleurFondMatiere, coursRouge, 0x0000FF, CouleurTexteContrastee(0x0000FF)},
      {impCouleurFondMatiere, sansMatiere, 0xFFFFFF, 0},
      {impCouleurTexteMatiere, coursRouge, 0xFFFFFF, 0x0000FF},
      // A white subject, or none, writes black, never white on white.
      {impCouleurTexteMatiere, coursBlanc, 0xFFFFFF, 0},
      {impCouleurTexteMatiere, sansMatiere, 0xFFFFFF, 0},
      // The stored uniform colour's palette byte is cleared.
      {impCouleurFondUni, coursRouge, 0xAFFFFF, CouleurTexteContrastee(0xAFFFFF)},
      // No site of its own and none by its rooms: black on white.
      {impCouleurTexteSite, coursRouge, 0xFFFFFF, 0},
      {impCouleurFondSite, coursRouge, 0xFFFFFF, 0},
  };
  // The uniform row above depends on this default: 0x02AFFFFF without its top byte is 0xAFFFFF. If
  // the default changes, this check fails first and points to the cause.
  ASSERT_EQ(options.RenduGrille->CouleurCoursUni, 0x02AFFFFFu);
  for (const TCas& c : cas) {
    options.CouleurCours = c.Mode;
    CoursEssai grille(base, annee, prof, ProfesseurImp);
    grille.Placer(c.Cours);
    // 1 is not an expected value in the table, so a colour that Couleurs leaves unwritten shows up
    // as a failure.
    TColor fond = 1, texte = 1;
    grille.Couleurs(options, fond, texte);
    EXPECT_EQ(fond, c.Fond) << int(c.Mode) << " " << c.Cours;
    EXPECT_EQ(texte, c.Texte) << int(c.Mode) << " " << c.Cours;
  }
}

TEST_F(CoursDansGrilleEcole, CouleurDuSiteDuCoursOuDeSaPremiereSalleAvecSite) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSite(base, "Annexe", 0x00FF00, &r));
  const std::uint32_t annexe = TSite::NumeroDeNom(base, "Annexe");
  // The top byte 02 is there on purpose: it must be gone when the colour is used, so 0x02FF0000
  // has to come out as 0xFF0000.
  ASSERT_TRUE(CreerSite(base, "Lycée", 0x02FF0000, &r));
  const std::uint32_t lycee = TSite::NumeroDeNom(base, "Lycée");
  ASSERT_TRUE(ModifierSiteSalleNumero(base, ecole.Salles[1], annexe, &r));
  const std::uint32_t prof = ecole.Professeurs[0];
  const std::uint32_t parSalle = Cours(rouge, {prof}, {{GenreSalle, ecole.Salles[1]}});
  // Both courses have the same subject, teacher and room. Only this one then receives a site of
  // its own, so any difference in colour shows that the course's site goes before the site of its
  // room.
  const std::uint32_t propre = Cours(rouge, {prof}, {{GenreSalle, ecole.Salles[1]}});
  const std::uint32_t cible[] = {propre};
  // The order returns a list of refusals, and a count of 0 in each means that the change was
  // accepted. The loops over order results further down follow the same pattern.
  for (const auto& refus : ModifierSiteCours(*edt, cible, lycee, annee)) ASSERT_EQ(refus.Nombre, 0u);
  options.CouleurCours = impCouleurFondSite;
  const auto couleurs = [&](std::uint32_t cours) {
    CoursEssai grille(base, annee, prof, ProfesseurImp);
    grille.Placer(cours);
    TColor fond = 0, texte = 0;
    grille.Couleurs(options, fond, texte);
    return std::pair{fond, texte};
  };
  EXPECT_EQ(couleurs(parSalle).first, 0x00FF00u);
  EXPECT_EQ(couleurs(propre).first, 0xFF0000u);  // the palette byte cleared
  options.CouleurCours = impCouleurTexteSite;
  // In text mode the site's colour moves to the text and the background stays white.
  EXPECT_EQ(couleurs(parSalle), (std::pair<TColor, TColor>{0xFFFFFF, 0x00FF00}));
}


// ---- Block texts

TEST_F(CoursDansGrilleEcole, LaGrilleNeRepetePasSaRessourceEtSuitLesGenresPermis) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  const std::uint32_t c1 = ecole.Classes[0], c2 = ecole.Classes[1], s1 = ecole.Salles[0];
  // Two teachers, two classes and one room, so that each kind of grid has something of its own to
  // leave out and something else to write.
  const std::uint32_t cours = Cours(rouge, {p1, p2}, {{GenreClasse, c1}, {GenreClasse, c2}, {GenreSalle, s1}});
  const std::string n1 = TAccesProfesseurs::GetNom(base, p1), n2 = TAccesProfesseurs::GetNom(base, p2);
  const std::string nc1 = TAccesClasses::GetNom(base, c1), nc2 = TAccesClasses::GetNom(base, c2);
  const std::string ns1 = TAccesSalles::GetNom(base, s1);

  // A teacher's grid: the other teacher, the classes on one line, the room on its own.
  const TypeInfosCours prof = Contenu(cours, p1, ProfesseurImp, annee);
  // The count is asserted before the entries are indexed below; a shorter list would otherwise be
  // read past its end.
  ASSERT_EQ(Textes(prof), (std::vector<std::string>{"Maths", n2, nc1, nc2, ns1}));
  EXPECT_EQ(prof[0].Style, StyleGras);
  EXPECT_EQ(prof[4].Style, StyleItalique);
  // Separateur tells how an entry joins the one before it: 2 starts a new line and 3 stays on the
  // same line. The single 3 at index 3 is the second class, written next to the first.
  const std::vector<std::uint8_t> lignes{2, 2, 2, 3, 2};
  for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(prof[i].Separateur, lignes[i]) << i;

  // A room's grid: both teachers on one line, the classes in italics, the room left out.
  const TypeInfosCours salle = Contenu(cours, s1, SalleImp, annee);
  ASSERT_EQ(Textes(salle), (std::vector<std::string>{"Maths", n1, n2, nc1, nc2}));
  // Entry 2 is the second teacher, on the line of the first. In the teacher's grid above, entry 2
  // was the first class and had to start a line.
  EXPECT_EQ(salle[2].Separateur, 3);
  EXPECT_EQ(salle[3].Style, StyleItalique);

  // A class's grid: the classes only as the other classes, its own left out.
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)), (std::vector<std::string>{"Maths", n1, n2, ns1}));
  // Rendu() gives access to the settings that every later Contenu call reads, so this switch stays
  // on for the rest of the test. It has no effect on the teacher's grids below.
  Rendu().AutresClassesGroupes.Actif = true;
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)), (std::vector<std::string>{"Maths", n1, n2, nc2, ns1}));

  // Elements switched off and the order changed: rooms first, subject as code and label.
  Rendu().Professeur.Actif = false;
  Rendu().RenduMatiere = BitImp(impAffCode) | BitImp(impAffLibelle);
  // Position k receives element k + 4, wrapping at the end. The rooms come from the elements
  // numbered 4 and above, then element 0, the subject, and last elements 1 to 3, which include the
  // classes.
  for (int k = 0; k < NombreEltsContenuCours; ++k) Rendu().OrdreContenu.SetOrdre(k, (k + 4) % NombreEltsContenuCours);
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)), (std::vector<std::string>{ns1, "MA Maths", nc1, nc2}));
  Rendu().RenduMatiere = BitImp(impAffCode);
  // Index 1 and not 0, because the rotated order still puts the room first.
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee))[1], "MA");
  // With neither code nor label asked for, the subject is still written, by its label.
  Rendu().RenduMatiere = 0;
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee))[1], "Maths");
}

TEST_F(CoursDansGrilleEcole, PartiesDeLaClasseEtComposantesDesGroupes) {
  const std::uint32_t p1 = ecole.Professeurs[0], c1 = ecole.Classes[0], c2 = ecole.Classes[1];
  const std::uint32_t a1 = ecole.Parties[0], a2 = ecole.Parties[2];  // a part of each class
  // Parties[0] belongs to the first class and Parties[2] to the second, so each class's grid must
  // keep one part and drop the other.
  const std::uint32_t cours = Cours(rouge, {p1}, {{GenrePartieDeClasse, a1}, {GenrePartieDeClasse, a2}});
  // Format 0 is the short name, and the angle brackets are added around it by the block, not by
  // GetNomFormate.
  const std::string na1 = "<" + TAccesPartiesDeClasse::GetNomFormate(base, a1, 0) + ">",
                    na2 = "<" + TAccesPartiesDeClasse::GetNomFormate(base, a2, 0) + ">";
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)), (std::vector<std::string>{"Maths", na1, na2}));
  // A class's grid shows only its own parts; asked for their full name, in the school's
  // part-naming format as the part grid's title names them, or by their short name between
  // brackets when the school names parts by their own name.
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)), (std::vector<std::string>{"Maths", "Professeur 1", na1}));
  // The flag alone does not settle the name. The loop below keeps it set and changes only the
  // school's format: formats 1 and 2 give the formatted name, while 0 still gives the short one in
  // brackets.
  Rendu().RenduClasseGroupePartie = BitImp(impAffNomCompletPartie);
  struct Cas {
    std::int32_t Format;
    std::string Nom;
  };
  for (const Cas& c : {Cas{2, TAccesPartiesDeClasse::GetNomFormate(base, a2, 2)},
                       Cas{1, TAccesPartiesDeClasse::GetNomFormate(base, a2, 1)}, Cas{0, na2}}) {
    // This writes straight into the label state held for the base, which both the block text and
    // NomPartie take into account. A name cached from an earlier pass would make the next one
    // fail.
    EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie = c.Format;
    EXPECT_EQ(Textes(Contenu(cours, c2, ClasseImp, annee)).back(), c.Nom) << c.Format;
    if (c.Format != 0) EXPECT_EQ(c.Nom, TGlobalesAffichage::NomPartie(base, a2));
  }
  // Formats 2 and 3 must give different names for this part, otherwise a block using the wrong one
  // of the two would go unnoticed above.
  EXPECT_NE(TAccesPartiesDeClasse::GetNomFormate(base, a2, 2), TAccesPartiesDeClasse::GetNomFormate(base, a2, 3));
}

TEST_F(CoursDansGrilleEcole, EnfantsDeLaMatiereDuPereEcriventLaMatiereUneFois) {
  const std::uint32_t c1 = ecole.Classes[0], p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  const std::uint32_t s1 = ecole.Salles[0];
  const std::uint32_t pere = Cours(rouge, {p1}, {{GenreClasse, c1}});
  const auto enfant = [&](std::uint32_t prof, std::int32_t periode) {
    // Each child takes one of the two alternating weeks, A or B, so both can exist under the same
    // father. A return of 0 means that no child was created.
    const std::uint32_t f = CreerCoursFils(*edt, pere, periode, 0, 0);
    EXPECT_NE(f, 0u);
    const std::uint32_t cible[] = {f};
    // The room is put on each child as well as the teacher, because the grid read below is the
    // room's and its block is written from the children.
    for (const auto& [genre, n] : {std::pair<std::uint8_t, std::uint32_t>{GenreProfesseur, prof}, {GenreSalle, s1}})
      for (const auto& r : ModifierRessourcesCours(*edt, cible, genre, {}, {n}, annee)) EXPECT_EQ(r.Nombre, 0u);
    return f;
  };
  const std::uint32_t f1 = enfant(p1, PS_SemaineA), f2 = enfant(p2, PS_SemaineB);
  // A new child starts with its father's subject. The single subject line expected next depends on
  // that.
  ASSERT_EQ(TCours::GetMatiere(base, f1), rouge);
  const std::string n1 = TAccesProfesseurs::GetNom(base, p1), n2 = TAccesProfesseurs::GetNom(base, p2);
  // One subject for both children, before them; after them when the order ends with it.
  const TypeInfosCours une = Contenu(pere, s1, SalleImp, annee);
  // The class given to the father does not appear, although a room's grid writes classes: the
  // entries come from what the children hold.
  ASSERT_EQ(Textes(une), (std::vector<std::string>{"Maths", n1, n2}));
  EXPECT_EQ(une[2].Separateur, 2);  // the second child starts its own line
  // Shifting by one puts element 1 first and element 0, the subject, in the last position, so the
  // shared subject must move behind both children.
  for (int k = 0; k < NombreEltsContenuCours; ++k) Rendu().OrdreContenu.SetOrdre(k, (k + 1) % NombreEltsContenuCours);
  EXPECT_EQ(Textes(Contenu(pere, s1, SalleImp, annee)), (std::vector<std::string>{n1, n2, "Maths"}));
  // The default order is put back because the checks that follow expect each subject ahead of its
  // teacher.
  Rendu().OrdreContenu = TOrdresNodeTreeControlZOK::Identite(NombreEltsContenuCours);
  // A child of its own subject: each child writes its own.
  const std::uint32_t cible[] = {f2};
  // Only the second child changes subject. One differing child is enough to end the sharing, so
  // the first writes its own subject too.
  for (const auto& r : ModifierMatiereCours(*edt, cible, blanche, -1)) ASSERT_EQ(r.Nombre, 0u);
  EXPECT_EQ(Textes(Contenu(pere, s1, SalleImp, annee)), (std::vector<std::string>{"Maths", n1, "Français", n2}));
  // A teacher's grid holds only the child he teaches.
  EXPECT_EQ(Textes(Contenu(pere, p2, ProfesseurImp, annee)),
            (std::vector<std::string>{"Français", TAccesSalles::GetNom(base, s1)}));
}


TEST_F(CoursDansGrilleEcole, LaMatierePropreDuProfesseurDansSaGrille) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1], c1 = ecole.Classes[0];
  const std::uint32_t cours = Cours(rouge, {p1, p2}, {{GenreClasse, c1}});
  // The subject is attached to the pair of course and teacher p2. The course itself stays on the
  // red subject, which is why the grids of p1 and of the class do not change.
  ASSERT_EQ(ModifierMatiereProfDansCours(*edt, cours, p2, blanche), 0u);
  options.CouleurCours = impCouleurFondMatiere;
  const auto fond = [&](std::uint32_t ressource, std::uint8_t genre) {
    CoursEssai grille(base, annee, ressource, genre);
    grille.Placer(cours);
    TColor f = 0, t = 0;
    grille.Couleurs(options, f, t);
    return f;
  };
  // His own subject in his grid, in text and colour; the course's elsewhere.
  EXPECT_EQ(Textes(Contenu(cours, p2, ProfesseurImp, annee)).front(), "Français");
  // White is the colour of the subject given to p2. The lambda starts from 0, so this value must
  // have been written by Couleurs.
  EXPECT_EQ(fond(p2, ProfesseurImp), 0xFFFFFFu);
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)).front(), "Maths");
  EXPECT_EQ(fond(p1, ProfesseurImp), 0x0000FFu);
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)).front(), "Maths");
}

TEST_F(CoursDansGrilleEcole, FormatsDuNomDesProfesseurs) {
  TypeProfesseur modele;
  // The record is zeroed first, then given its defaults, and only then its texts. Another order
  // would wipe out the names.
  essai::detail::ecoleOrdresZero(modele);
  TAccesProfesseurs::InitialiserArticle(base, modele);
  EcrireTexteCourt(&modele.Nom, 30, "Durand");
  EcrireTexteCourt(&modele.Prenom, 16, "Marie");
  EcrireTexteCourt(&modele.AbreviationNom, 5, "MD");
  // The second teacher is created here because the test needs a known first name and abbreviation.
  // The creation returns 0 on failure and leaves the reason in ecole.Erreur.
  const std::uint32_t p1 = ecole.Professeurs[0],
                      p2 = essai::detail::ecoleOrdresCreer(base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele", modele, ecole);
  ASSERT_NE(p2, 0u) << ecole.Erreur;
  ASSERT_EQ(TAccesProfesseurs::GetNomFormate(base, p2, 3), "Durand M.");
  const std::uint32_t cours = Cours(rouge, {p1, p2});
  // Each row pairs a set of display flags with the format number that GetNomFormate must be given.
  // The initial-only flag changes the result together with the first name: format 2 becomes 3, and
  // format 5 becomes 6.
  struct TCas {
    std::uint8_t Rendu;
    std::int32_t Format;
  } cas[] = {
      {BitImp(impAffProfNom), 0},
      {BitImp(impAffProfPrenom), 2},
      {static_cast<std::uint8_t>(BitImp(impAffProfPrenom) | BitImp(impAffProfQueInitiale)), 3},
      {BitImp(impAffProfCivilite), 7},
      {static_cast<std::uint8_t>(BitImp(impAffProfCivilite) | BitImp(impAffProfPrenom)), 5},
      {static_cast<std::uint8_t>(BitImp(impAffProfCivilite) | BitImp(impAffProfPrenom) | BitImp(impAffProfQueInitiale)), 6},
  };
  for (const TCas& c : cas) {
    Rendu().RenduProf = c.Rendu;
    // In the grid of p1 his own name is left out, so p2 follows the subject at index 1. The at
    // call throws when the entry is missing instead of reading beyond the list.
    EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)).at(1), TAccesProfesseurs::GetNomFormate(base, p2, c.Format))
        << int(c.Rendu);
  }
  // The abbreviation when asked and not blank; the name in the format otherwise.
  Rendu().RenduProf = BitImp(impAffProfAbrev) | BitImp(impAffProfPrenom);
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)).at(1), "MD");
  // The roles are swapped so that p1, who was given no abbreviation here, is the one written. The
  // first-name flag then decides, which is format 2.
  const std::uint32_t autre = Cours(rouge, {p2, p1});
  EXPECT_EQ(Textes(Contenu(autre, p2, ProfesseurImp, annee)).at(1), TAccesProfesseurs::GetNomFormate(base, p1, 2));
}


TEST_F(CoursDansGrilleEcole, PonderationAlternanceEtLibelleDuCours) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  const std::uint32_t cours = Cours(rouge, {p1});
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(base, 3, 2, false, &r));
  std::uint32_t ponderation = 0;
  (void)TPonderation::PourChaque(base, 1, [&](std::uint32_t n, const TypePonderation&) {
    // The weighting created from 3 and 2 is found by its value, 3 / 2 = 1.5. Comparing doubles for
    // equality works here because 1.5 has an exact binary form.
    if (TPonderation::GetValeur(base, n) == 1.5) ponderation = n;
    return ponderation != 0;
  });
  ASSERT_NE(ponderation, 0u);
  // The course label numbers may have gaps, so the first existing one is searched from 1. The
  // assertion after the loop catches a search that reached 100 without finding one.
  std::uint32_t libelle = 1;
  while (libelle < 100 && !ExisteLibelleCours(base, libelle)) ++libelle;
  ASSERT_TRUE(ExisteLibelleCours(base, libelle));
  const std::uint32_t cible[] = {cours};
  for (const auto& x : ModifierPonderationCours(*edt, cible, ponderation, annee)) ASSERT_EQ(x.Nombre, 0u);
  for (const auto& x : ModifierLibelleCours(*edt, cible, libelle, annee)) ASSERT_EQ(x.Nombre, 0u);
  // Switched off: nothing; switched on: each on a line of its own, after the subject.
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)), (std::vector<std::string>{"Maths"}));
  // All three are switched on together, yet only two entries join the subject, since this course
  // has the every-week alternation.
  Rendu().Ponderation.Actif = Rendu().Alternance.Actif = Rendu().LibelleCours.Actif = true;
  const TypeInfosCours c = Contenu(cours, p1, ProfesseurImp, annee);
  ASSERT_EQ(Textes(c), (std::vector<std::string>{"Maths", TPonderation::GetNom(base, ponderation),
                                                 LibelleDeLibelleCours(base, libelle)}));
  for (const TypeInfoCours& e : c) EXPECT_EQ(e.Separateur, 2) << e.Texte;
  // The every-week alternation is not written; another is, with its weeks over the year's.
  const std::uint32_t q1 = TAlternance::NumeroDeCode(base, TraduireOuCle("WinAlternanceQ1"));
  ASSERT_NE(q1, 0u);
  const std::uint32_t quinzaine = Cours(rouge, {p1}, {}, FC_Quinzaine1);
  for (const auto& x : ModifierAlternanceCours(*edt, std::span<const std::uint32_t>(&quinzaine, 1), q1, annee))
    ASSERT_EQ(x.Nombre, 0u);
  ASSERT_EQ(TCours::GetAlternance(base, quinzaine), q1);
  // The text is the code followed by the weeks in brackets: 18 weeks out of a year of 36 would end
  // in (18/36). It is compared as the last entry, since the alternation follows the subject.
  EXPECT_EQ(Textes(Contenu(quinzaine, p1, ProfesseurImp, annee)).back(),
            TAlternance::Code(base, q1) + " (" + std::to_string(TAlternance::Numerateur(base, q1)) + "/" +
                std::to_string(TAlternance::NombreSemainesAnnee(base)) + ")");
}


TEST_F(CoursDansGrilleEcole, TypeDImpressionDesSeancesEtCoursEnUnSeulBloc) {
  const std::uint32_t p1 = ecole.Professeurs[0], c1 = ecole.Classes[0];
  const std::uint32_t a = ecole.Parties[0], b = ecole.Parties[1], autre = ecole.Parties[2];
  // Two parts of the first class and one of the second, so that printing by classes has a
  // duplicate to merge: three parts must become two class names.
  const std::uint32_t cours =
      Cours(rouge, {p1}, {{GenrePartieDeClasse, a}, {GenrePartieDeClasse, b}, {GenrePartieDeClasse, autre}});
  const auto nom = [&](std::uint32_t p) { return "<" + TAccesPartiesDeClasse::GetNomFormate(base, p, 0) + ">"; };
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)), (std::vector<std::string>{"Maths", nom(a), nom(b), nom(autre)}));
  const std::uint32_t cible[] = {cours};
  // Lessons printed by classes for the teachers: one class name per class.
  for (const auto& r : ModifierEnumCours3(*edt, cible, 1)) ASSERT_EQ(r.Nombre, 0u);
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)),
            (std::vector<std::string>{"Maths", TAccesClasses::GetNom(base, c1), TAccesClasses::GetNom(base, ecole.Classes[1])}));
  // In one block in a class's grid: neither parts nor groups, parts without groups with bit 2.
  const std::string prof = TAccesProfesseurs::GetNom(base, p1);
  // The setting made above applies to the teachers' grids only, so the class still sees its two
  // parts by name. This is also the starting point for the single-block checks.
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)), (std::vector<std::string>{"Maths", prof, nom(a), nom(b)}));
  for (const auto& r : ModifierEnumCours2(*edt, cible, 0x01)) ASSERT_EQ(r.Nombre, 0u);
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)), (std::vector<std::string>{"Maths", prof}));
  // 0x05 is 0x01 plus 0x04: the single block stays on and bit 2 brings the parts back.
  for (const auto& r : ModifierEnumCours2(*edt, cible, 0x05)) ASSERT_EQ(r.Nombre, 0u);
  EXPECT_EQ(Textes(Contenu(cours, c1, ClasseImp, annee)), (std::vector<std::string>{"Maths", prof, nom(a), nom(b)}));
}


TEST_F(CoursDansGrilleEcole, GroupesEtLeursComposantes) {
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(base, g);
  EcrireTexteCourt(&g.Nom, 16, "G1");
  const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
  ASSERT_NE(groupe, 0u) << ecole.Erreur;
  TypeRelationGroupeComposante r;
  essai::detail::ecoleOrdresZero(r);
  // The group is made of the first class only. The course also holds the second class directly, so
  // a class name in the texts cannot have come from the group.
  r.Groupe = groupe, r.Composante = ecole.Classes[0], r.GenreComposante = GenreClasse;
  ASSERT_NE(essai::detail::ecoleOrdresCreer(base, "RELATIONGROUPECOMPOSANTE",
                                            "TOrdreCreerRelationGroupeComposanteSurModele", r, ecole),
            0u)
      << ecole.Erreur;
  const std::uint32_t p1 = ecole.Professeurs[0], c2 = ecole.Classes[1];
  const std::uint32_t cours = Cours(rouge, {p1}, {{GenreGroupe, groupe}, {GenreClasse, c2}});
  const std::string prof = TAccesProfesseurs::GetNom(base, p1), classe = TAccesClasses::GetNom(base, c2);
  // The group is written in square brackets and its component class is not listed. The second
  // class appears because the course holds it itself.
  EXPECT_EQ(Textes(Contenu(cours, p1, ProfesseurImp, annee)), (std::vector<std::string>{"Maths", "[G1]", classe}));
  // A group's grid: no classes nor parts; the groups only as the other groups, its own too.
  EXPECT_EQ(Textes(Contenu(cours, groupe, GroupeImp, annee)), (std::vector<std::string>{"Maths", prof}));
  Rendu().AutresClassesGroupes.Actif = true;
  EXPECT_EQ(Textes(Contenu(cours, groupe, GroupeImp, annee)), (std::vector<std::string>{"Maths", prof, "[G1]"}));
}

// ---- Corner labels

TEST_F(CoursDansGrilleEcole, QuinzaineSurUneGrilleDePlusieursSemainesSeulement) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  const std::uint32_t cours = Cours(rouge, {p1}, {}, FC_Quinzaine1);
  ASSERT_EQ(TCours::GetPeriode(base, cours), PS_SemaineA);
  const std::string nom = InfosBases(contexte, base->GetNumero())->NomSemaineQ1();
  ASSERT_FALSE(nom.empty());
  // The same course on two grids: the whole year, where weeks A and B have to be told apart, and
  // week 3 alone, where the fortnight says nothing more.
  CoursEssai plusieurs(base, annee, p1, ProfesseurImp), une(base, TypeDomaineHebdomadaire::Intervalle(3, 3), p1, ProfesseurImp);
  plusieurs.Placer(cours), une.Placer(cours);
  EXPECT_EQ(plusieurs.LibelleQuinzaine(), nom);
  EXPECT_EQ(une.LibelleQuinzaine(), "");
  // Drawn in the bottom-right corner, black on white, its size given back.
  const TConvertisseurUnitesImp conv(254, 254);
  // The grid keeps only a pointer, so the converter has to outlive the drawing below.
  plusieurs.Convertisseur = &conv;
  auto page = essai::PageUnitaire();
  TFormatteurContenu::TypeCoins coins{};
  const TRect r{100, 100, 300, 200};
  plusieurs.DessinerEtiquettes(*page, r, coins, options);
  // Corner 3 is the bottom right and corner 1 the top right. DessinerEtiquettes reports in coins
  // the room each label takes; a corner without a label keeps a width of 0.
  EXPECT_GT(coins[3].Largeur, 0);
  EXPECT_EQ(coins[1].Largeur, 0);
  const auto texte = std::ranges::find_if(page->Operations(), [&](const TOperationImp& o) {
    return o.Genre == TOperationImp::Texte && o.Chaine == nom;
  });
  // The search gives end() when the name was not drawn, so this must stop the test before the
  // operation is read.
  ASSERT_NE(texte, page->Operations().end());
  EXPECT_EQ(texte->Police.Couleur, 0u);
  EXPECT_GE(texte->Rect.Top, r.Bottom - coins[3].Hauteur);
  // The label must begin inside the strip reserved for it: with the right edge at 300, a corner 40
  // wide would allow a left edge from 260 on.
  EXPECT_GE(texte->Rect.Left, r.Right - coins[3].Largeur);
}

TEST_F(CoursDansGrilleEcole, PeriodesDUnCoursDePartieDeLAnneeNomsLongsOuCourts) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  TResultatParCode* r = nullptr;
  if (TCalendrier::Nombre(base) == 0) ASSERT_TRUE(CreerCalendrier(base, "Trimestres", MC_Trimestriel, 1, 0, &r));
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, 1);
  ASSERT_NE(calendrier, 0u);
  // Periods are created only when the calendar has fewer than two, so the test works both with a
  // calendar already there and with the one just made.
  if (TPeriode::PeriodesDuCalendrier(base, calendrier, false).size() < 2)
    ASSERT_TRUE(CreerPeriodesPourCalendrier(base, 0, calendrier, &r));
  const std::uint32_t cours = Cours(rouge, {p1}, {}, FC_Hebdomadaire, calendrier);
  ASSERT_EQ(TCours::GetCalendrier(base, cours), calendrier);
  std::vector<std::uint32_t> trimestres = TPeriode::PeriodesDuCalendrier(base, calendrier, false);
  ASSERT_EQ(trimestres.size(), 3u);
  // Sorting by first week makes indexes 0 and 1 the first two terms of the year, in the order in
  // which the label is expected to name them.
  std::ranges::sort(trimestres, {}, [&](std::uint32_t p) { return TMethodesDomaine::PremiereSemaine(TPeriode::GetDomaine(base, p)); });
  // The union of two terms out of three leaves the course short of the whole year, which is what
  // makes a period label appear.
  const TypeDomaineHebdomadaire deux = TPeriode::GetDomaine(base, trimestres[0]) | TPeriode::GetDomaine(base, trimestres[1]);
  CoursEssai grille(base, annee, p1, ProfesseurImp);
  auto page = essai::PageUnitaire();
  const TConvertisseurUnitesImp conv(254, 254);
  grille.Convertisseur = &conv;
  grille.Placer(cours);
  EXPECT_EQ(grille.LibellePeriodes(*page, options, 1000), "");  // the whole year
  ASSERT_EQ(ModifierDomaineUnCours(*edt, cours, deux), 0u);
  const std::string longs = TPeriode::GetNom(base, trimestres[0]) + " " + TPeriode::GetNom(base, trimestres[1]);
  const std::string courts = TPeriode::Abreviation(base, trimestres[0]) + " " + TPeriode::Abreviation(base, trimestres[1]);
  ASSERT_NE(longs, courts);
  EXPECT_EQ(grille.LibellePeriodes(*page, options, 1000), longs);
  // This page measures one unit per character, so the size minus 1 is just too narrow for the long
  // names, and the abbreviations replace all of them together.
  EXPECT_EQ(grille.LibellePeriodes(*page, options, static_cast<std::int32_t>(longs.size()) - 1), courts);
  // Only on a grid of the whole year.
  CoursEssai trimestre(base, TPeriode::GetDomaine(base, trimestres[0]), p1, ProfesseurImp);
  trimestre.Placer(cours);
  EXPECT_EQ(trimestre.LibellePeriodes(*page, options, 1000), "");
  // Drawn top right in the cell.
  TFormatteurContenu::TypeCoins coins{};
  grille.DessinerEtiquettes(*page, TRect{0, 0, 400, 100}, coins, options);
  EXPECT_GT(coins[1].Largeur, 0);
}


// ---- On a printed page

TEST_F(CoursDansGrilleEcole, LeBlocImprimeSaCouleurSesTextesEtSaQuinzaine) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  const std::uint32_t cours = Cours(rouge, {p1}, {{GenreSalle, ecole.Salles[0]}}, FC_Quinzaine1);
  essai::RapportGrilleEssai essai;
  // The raw pointer is only a shortcut: essai keeps ownership of the report and must stay alive
  // until the last check.
  TRapport* rapport = essai.Rapport.get();
  auto* imprimable = Creer<essai::ImprimableUnCoursEssai>(*rapport, CreerPossede<essai::SourceUnCoursEssai>(base, cours, p1, ProfesseurImp, annee));
  auto o = CreerPossede<TOptionsImprimableGrilleZOK>(ReglagesGrilleEcole(contexte));
  imprimable->SetOptions(std::move(o));
  // The options are handed over before this call because the pages are produced here. Page numbers
  // start at 1.
  rapport->Preparer();
  ASSERT_GE(rapport->NombrePages(), 1);
  const auto& ops = rapport->GetPage(1)->Operations();
  // The block is found by its fill in the subject's red, and its rectangle then serves as the
  // reference for the position of the fortnight.
  const auto fond = std::ranges::find_if(ops, [](const TOperationImp& op) {
    return op.Genre == TOperationImp::Remplir && op.Couleur == 0x0000FF;
  });
  ASSERT_NE(fond, ops.end());
  const auto texte = [&](const std::string& t) {
    return std::ranges::find_if(ops, [&](const TOperationImp& op) { return op.Genre == TOperationImp::Texte && op.Chaine == t; });
  };
  ASSERT_NE(texte("Maths"), ops.end());
  EXPECT_EQ(texte("Maths")->Police.Couleur, CouleurTexteContrastee(0x0000FF));
  EXPECT_TRUE(texte("Maths")->Police.Gras);
  EXPECT_NE(texte(TAccesSalles::GetNom(base, ecole.Salles[0])), ops.end());
  // The fortnight in the block's bottom-right corner.
  const auto quinzaine = texte(InfosBases(contexte, base->GetNumero())->NomSemaineQ1());
  ASSERT_NE(quinzaine, ops.end());
  // The position is checked against the middle of the filled block and not against exact
  // coordinates, so it holds whatever size the layout gives the block.
  EXPECT_GT(quinzaine->Rect.Left, fond->Rect.Left + fond->Rect.Largeur() / 2);
  EXPECT_GT(quinzaine->Rect.Top, fond->Rect.Top + fond->Rect.Hauteur() / 2);
}

}  // namespace
}  // namespace brevanor
